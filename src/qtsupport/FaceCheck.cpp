// SPDX-License-Identifier: MIT
#include "qtsupport/FaceCheck.h"

#include "qtsupport/FontSubstitutions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

struct FaceNeed {
    FaceUse use;
    const char* face;        // the program's name for the face
    const char* characters;  // what the program draws in it, UTF-8
    const char* package;     // the Debian package of the face that stands in for it
    bool itself;             // another face drawing these characters will not do
};

constexpr FaceNeed Needs[]{
    {FaceUse::Window, WindowFace, "問題数１０題れんしゅうはじめキーボードの数字ちがうよＯＫ!×＝…分秒回正解割合", "fonts-ipafont-gothic", false},
    {FaceUse::Sheets, SheetSignFace, "×＝÷…名前（）こたえ", "fonts-ipafont-gothic", true},
    // A sheet is laid out for its own faces; the digits are its point: a child copies their shapes.
    {FaceUse::Sheets, SheetDigitFace, "0123456789", "fonts-klee", true},
};

// True when every character of text gets a real glyph from the font or its fallbacks.
bool drawsAll(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)  // the "missing glyph" box
                return false;
    return true;
}

// True when the face the font asks for (or one of its substitutes) is the one that draws.
bool isItself(const QFont& font)
{
    const QString drawn = QFontInfo(font).family();
    return font.families().contains(drawn, Qt::CaseInsensitive);
}

} // namespace

QStringList missingFacePackages(FaceUse use)
{
    // With no face at all the toolkit still "draws" every character, as blots.
    const bool noFaces = QFontDatabase::families().isEmpty();
    QStringList packages;
    for (const FaceNeed& need : Needs) {
        const QFont font = fontByName(QString::fromUtf8(need.face));
        if (need.use == use && !packages.contains(QLatin1String(need.package)) &&
            (noFaces || (need.itself && !isItself(font)) || !drawsAll(font, QString::fromUtf8(need.characters))))
            packages << QLatin1String(need.package);
    }
    return packages;
}

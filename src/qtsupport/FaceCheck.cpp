// SPDX-License-Identifier: MIT
#include "qtsupport/FaceCheck.h"

#include "qtsupport/FontSubstitutions.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace {

struct FaceNeed {
    FaceUse use;
    const char* face;        // the program's name for the face
    const char* characters;  // what the program draws in it, UTF-8
    const char* package;     // the Debian package of the face that stands in for it
};

constexpr FaceNeed Needs[]{
    {FaceUse::Window, WindowFace, "問題数１０題れんしゅうはじめキーボードの数字ちがうよＯＫ!×＝…分秒回正解割合", "fonts-ipafont-gothic"},
    {FaceUse::Sheets, SheetSignFace, "×＝÷…名前（）こたえ", "fonts-ipafont-gothic"},
    {FaceUse::Sheets, SheetDigitFace, "0123456789", "fonts-klee"},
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

} // namespace

QStringList missingFacePackages(FaceUse use)
{
    QStringList packages;
    for (const FaceNeed& need : Needs) {
        if (need.use == use && !packages.contains(QLatin1String(need.package)) &&
            !drawsAll(fontByName(QString::fromUtf8(need.face)), QString::fromUtf8(need.characters)))
            packages << QLatin1String(need.package);
    }
    return packages;
}

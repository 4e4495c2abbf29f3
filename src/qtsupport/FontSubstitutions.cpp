// SPDX-License-Identifier: MIT
#include "qtsupport/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    // Under a Japanese locale the faces answer to their Japanese family names as well.
    QFont::insertSubstitutions(QString::fromUtf8(WindowFace), {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(QString::fromUtf8(SheetSignFace), {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    // A school-textbook hand for the digits a child reads and writes.
    QFont::insertSubstitutions(QString::fromUtf8(SheetDigitFace), {QStringLiteral("Klee One"), QStringLiteral("クレー One")});
}

QFont fontByName(const QString& name)
{
    QStringList families = QFont::substitutes(name);
    families.append(name);
    QFont font(name);
    font.setFamilies(families);
    return font;
}

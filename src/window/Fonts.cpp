// SPDX-License-Identifier: MIT
#include "window/Fonts.h"

#include "window/WindowLayout.h"

#include <QStringList>

#include <cmath>

void installFontSubstitutions()
{
    // Under a Japanese locale the IPA faces answer to their Japanese family names as well.
    QFont::insertSubstitutions(QString::fromUtf8(WindowFace), QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(QStringLiteral("MSゴシック"), QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(QStringLiteral("FC数字書体05"), QStringList{QStringLiteral("Klee One"), QStringLiteral("IPAGothic")});
}

QFont windowFont(int pixelSize)
{
    QFont font(QString::fromUtf8(WindowFace));
    font.setPixelSize(pixelSize);
    return font;
}

int pointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

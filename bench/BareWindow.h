// SPDX-License-Identifier: MIT
#pragma once

#include "common/Faces.h"
#include "qtsupport/FontSubstitutions.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

// The benchmarks' baseline window: bare, of the drill window's opening size and colour.
inline void makeBareWindow(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(818 + 230, 684);  // the drill's area and the column of choices beside it
}

// The fair floor of a window with Japanese text: the bare window with one label in the face the
// windows ask for by name (the program's face substitutions installed first), so the face is
// found and loaded as the program's windows find and load it.
inline void addJapaneseLabel(QWidget& window)
{
    installFontSubstitutions();
    auto* label = new QLabel(QStringLiteral("かけ算九九"), &window);
    QFont font = fontByName(QString::fromUtf8(WindowFace));
    font.setPixelSize(24);
    label->setFont(font);
    label->move(24, 24);
}

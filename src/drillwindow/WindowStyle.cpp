// SPDX-License-Identifier: MIT
#include "drillwindow/WindowStyle.h"

#include "drillwindow/WindowLayout.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"

#include <QLineEdit>
#include <QStyle>

#include <cmath>

QFont windowFont(int pixelSize)
{
    QFont font = fontByName(qText(WindowFace));
    font.setPixelSize(pixelSize);
    return font;
}

int pointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

void showWholeText(QLineEdit* edit)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Qt keeps two pixels each side of the text, and one for the cursor.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + margins.left() +
                       margins.right() + 2 * 2 + 1;
    if (edit->width() < needed)
        edit->resize(needed, edit->height());
    edit->setCursorPosition(0);
}

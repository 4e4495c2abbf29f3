// SPDX-License-Identifier: MIT
#include "drillwindow/WindowStyle.h"

#include "drillwindow/WindowLayout.h"
#include "qtsupport/FontSubstitutions.h"
#include "qtsupport/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace {

// The font of the choices at factor 1, beside which the style's marks have their own size.
constexpr int ChoiceFontPixels = 19;

// Wraps a base style and rescales only the sizes and label spacing of tick boxes and round
// buttons; every other metric passes through as the base gives it.
class ChoiceStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            // A font set in points reports a pixelSize of -1, and widget may be null; both cases
            // keep the style's own value. Otherwise an own size of 13 beside a 38-pixel font gives
            // 26, and max keeps at least one pixel under tiny fonts.
            if (const int pixels = widget ? widget->font().pixelSize() : -1; pixels > 0)
                return std::max(1, static_cast<int>(std::lround(own * double(pixels) / ChoiceFontPixels)));
            return own;
        default:
            return own;
        }
    }
};

// qApp owns the style and deletes it with itself; the QPointer then turns null, so a later call
// would build a new one rather than use a dangling pointer.
QStyle* choiceStyle()
{
    // One for the program, over a style of the application's own kind.
    static QPointer<QStyle> style;
    if (!style) {
        // QProxyStyle takes ownership of its base, so it gets a fresh style made by name, not the
        // application's own object.
        style = new ChoiceStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void useChoiceStyle(QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            w->setStyle(choiceStyle());
}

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
    // A frameless box adds nothing for a frame. With text 40 wide, a frame of 2 and no margins,
    // needed is 40 + 4 + 4 + 1 = 49.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Qt keeps two pixels each side of the text, and one for the cursor.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + margins.left() +
                       margins.right() + 2 * 2 + 1;
    if (edit->width() < needed)
        edit->resize(needed, edit->height());
    // setText leaves the cursor at the end, which can scroll the start of a long text out of
    // sight.
    edit->setCursorPosition(0);
}

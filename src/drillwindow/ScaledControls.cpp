// SPDX-License-Identifier: MIT
#include "drillwindow/ScaledControls.h"

#include "drillwindow/ControlBuilder.h"
#include "drillwindow/PictureBox.h"
#include "drillwindow/WindowLayout.h"
#include "drillwindow/WindowStyle.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// Builds the controls and keeps their layout values in arrays indexed by the control's number. The
// setters store the unscaled value and apply it to the widget at the present scale; a new scale
// then works from the stored values, not from the widgets' rounded geometry, so rounding does not
// add up over many resizes. build() has to come first, since the widget pointers are null until
// then.
void ScaledControls::build()
{
    // The choice for factor 1 is the starting point; choosePictureSet() loads again only when a
    // later scale asks for the other set.
    largePictures_ = wantsLargePictures(window_->devicePixelRatioF(), 1);
    widgets_ = buildControls(window_);
    for (const ControlRow& row : windowControls()) {
        const auto i = static_cast<std::size_t>(row.name);
        left_[i] = row.left;
        fontPixels_[i] = row.fontPixels ? row.fontPixels : WindowFontPixels;
        editWidth_[i] = row.width;
        // Each control starts as its own source, which is how choosePictureSet() tells its own
        // picture from a borrowed one.
        shownFrom_[i] = row.name;
    }
}

PictureBox* ScaledControls::picture(Control control) const
{
    auto* box = qobject_cast<PictureBox*>(widget(control));
    if (!box)
        throw std::logic_error(std::string(controlName(control)) + " is not a picture control");
    return box;
}

bool ScaledControls::setScale(const LayoutScale& scale)
{
    if (scale == scale_)
        return false;
    scale_ = scale;
    for (const ControlRow& row : windowControls())
        placeControl(row);
    choosePictureSet();
    return true;
}

void ScaledControls::decodeAll()
{
    for (const ControlRow& row : windowControls()) {
        if (auto* box = qobject_cast<PictureBox*>(widget(row.name))) {
            box->decodeNow();
            // A row of width 0 gets no geometry from placeControl(), so its box takes its size
            // here, from the decoded picture.
            if (row.width == 0)
                box->resize(box->picture().deviceIndependentSize().toSize());
        }
    }
}

void ScaledControls::setLeft(Control control, std::int32_t left)
{
    QWidget* w = widget(control);
    left_[static_cast<std::size_t>(control)] = left;
    w->move(scale_.x(left), w->y());
}

void ScaledControls::setWidth(Control control, std::int32_t width)
{
    const auto i = static_cast<std::size_t>(control);
    editWidth_[i] = width;
    // The row is looked up for its top and height, which the arrays do not hold; the left edge is
    // the one the drill may have moved.
    for (const ControlRow& row : windowControls())
        if (row.name == control)
            widget(control)->setGeometry(scale_.rect(QRect(left_[i], row.top, width, row.height)));
}

void ScaledControls::setFontPixels(Control control, std::int32_t pixels)
{
    QWidget* w = widget(control);
    QFont font = w->font();
    fontPixels_[static_cast<std::size_t>(control)] = pixels;
    font.setPixelSize(scale_.pixels(pixels));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->adjustSize();
    } else if (qobject_cast<QLineEdit*>(w)) {
        growToFont(control);
        showWholeText(control);
    }
}

void ScaledControls::showPicture(Control target, Control source)
{
    picture(target)->setPicture(picture(source)->picture());
    // The source's own source is recorded, not the source itself: if B shows A's picture and C is
    // then given B's, C remembers A. One step therefore always leads to the control the picture
    // came from, even if B shows something else later.
    shownFrom_[static_cast<std::size_t>(target)] = shownFrom_[static_cast<std::size_t>(source)];
}

// A control at the place, size and font its row and the drill give it, times the factor.
void ScaledControls::placeControl(const ControlRow& row)
{
    const auto i = static_cast<std::size_t>(row.name);
    QWidget* w = widget(row.name);
    // Other kinds keep the table's width, while the left edge comes from left_ for every kind.
    const bool drillSetsWidth = row.kind == ControlKind::Edit || row.kind == ControlKind::StretchedPicture;
    const QRect place(left_[i], row.top, drillSetsWidth ? editWidth_[i] : row.width, row.height);
    if (row.kind == ControlKind::Picture || row.kind == ControlKind::StretchedPicture) {
        // Picture sources take their picture's size and are never shown.
        if (row.width > 0)
            w->setGeometry(scale_.rect(place));
        static_cast<PictureBox*>(w)->setScale(scale_.factor);
        return;
    }
    QFont font = w->font();
    font.setPixelSize(scale_.pixels(fontPixels_[i]));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->move(scale_.point(place.topLeft()));
        label->adjustSize();
    } else if (qobject_cast<QLineEdit*>(w)) {
        w->setGeometry(scale_.rect(place));
        // setGeometry has just put back the table's height, so a box with a font size other than
        // the table's must grow again. With the table's own font the table's height stands.
        if (fontPixels_[i] != (row.fontPixels ? row.fontPixels : WindowFontPixels))
            growToFont(row.name);
        showWholeText(row.name);
    } else {
        w->setGeometry(scale_.rect(place));
    }
}

// An edit box grows to show its text whole, as a box that sizes itself to its font does.
void ScaledControls::growToFont(Control box)
{
    QWidget* w = widget(box);
    // Only the height changes, and it never shrinks here.
    w->resize(w->width(), std::max(w->height(), w->sizeHint().height()));
}

void ScaledControls::showWholeText(Control box)
{
    auto* edit = static_cast<QLineEdit*>(widget(box));
    const int before = edit->width();
    ::showWholeText(edit);
    const auto i = static_cast<std::size_t>(box);
    // The width is stored only if the box really widened, so a mere rounding of the scaled width
    // is not taken for growth. Rounding up keeps the text whole when scaled again: 101 pixels at
    // factor 1.5 is 67.3, stored as 68, which gives 102.
    if (edit->width() > before)
        editWidth_[i] = std::max(editWidth_[i], static_cast<std::int32_t>(std::ceil(edit->width() / scale_.factor)));
}

// The large pictures where a screen pixel is smaller than half a small picture's pixel, and
// always on a screen that scales; each drawn smoothly at its size.
void ScaledControls::choosePictureSet()
{
    const bool large = wantsLargePictures(window_->devicePixelRatioF(), scale_.factor);
    if (large == largePictures_)
        return;
    largePictures_ = large;
    // First every control with a picture in the table gets its own from the new set. The function
    // holds row by reference, so the table's rows must still exist when the picture is decoded.
    for (const ControlRow& row : windowControls())
        if (row.picture)
            picture(row.name)->setPictureToDecode([&row, large] { return loadPicture(row, large); });
    // Then the controls that show another's picture take it again, since the first pass may have
    // replaced it. This has to come second: earlier, the sources would still hand out pictures
    // from the old set.
    for (const ControlRow& row : windowControls()) {
        const Control from = shownFrom(row.name);
        if (from != row.name)
            picture(row.name)->setPicture(picture(from)->picture());
    }
}

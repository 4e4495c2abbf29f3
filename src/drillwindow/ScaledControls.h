// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/LayoutScale.h"

#include <array>
#include <cstdint>

class PictureBox;
class QWidget;
struct ControlRow;

// The window's controls, made from the layout table, at the window's scale. It keeps what the
// drill set in layout terms (each control's left edge, font height and, for edit boxes and
// stretched pictures, width, and the picture source whose picture each control shows), so that
// another scale places and draws them all anew, with pictures from the set that scale wants.
class ScaledControls {
public:
    explicit ScaledControls(QWidget* window) : window_(window) {}
    // Makes the controls, in the layout table's order, above what the window has made so far.
    void build();

    const WindowWidgets& widgets() const { return widgets_; }
    QWidget* widget(Control control) const { return widgets_[static_cast<std::size_t>(control)]; }
    // The control's picture box; throws for a control that is no picture.
    PictureBox* picture(Control control) const;
    const LayoutScale& scale() const { return scale_; }
    // The picture source whose picture the control shows now.
    Control shownFrom(Control control) const { return shownFrom_[static_cast<std::size_t>(control)]; }

    // Places every control anew at this scale; false when the scale is the one they have.
    bool setScale(const LayoutScale& scale);
    // Decodes every picture now, and sizes the picture sources to their pictures.
    void decodeAll();

    // What the drill sets, in layout pixels; and a control's left edge as it stands.
    std::int32_t left(Control control) const { return left_[static_cast<std::size_t>(control)]; }
    void setLeft(Control control, std::int32_t left);
    void setWidth(Control control, std::int32_t width);
    void setFontPixels(Control control, std::int32_t pixels);
    // The target shows the source's picture, and later scales show it too.
    void showPicture(Control target, Control source);
    // Shows an edit box's whole text and remembers in layout pixels how wide it has grown.
    void showWholeText(Control box);

private:
    void placeControl(const ControlRow& row);
    void growToFont(Control box);
    void choosePictureSet();

    QWidget* window_;
    std::array<QWidget*, ControlCount> widgets_{};
    LayoutScale scale_;
    std::array<std::int32_t, ControlCount> left_{};
    std::array<std::int32_t, ControlCount> fontPixels_{};
    std::array<std::int32_t, ControlCount> editWidth_{};
    std::array<Control, ControlCount> shownFrom_{};
    bool largePictures_ = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PanelView.h"

#include <array>

class QWidget;
class QtPrintCanvas;
class WorksheetPanel;

// The worksheet panel's widgets on the window, made from the panel's rows of the layout table:
// the times-table boxes in GroupBox1, the preset and single-step buttons, the grid spin edits
// with their captions, and the print options. The window makes them hidden and never shows them.
// They only show the panel's state and pass their clicks to its handlers.
class WorksheetPanelWidgets : public PanelView {
public:
    // canvas is the printer the panel prints on, for the printer set-up dialog.
    WorksheetPanelWidgets(QWidget* form, WorksheetPanel& panel, QtPrintCanvas& canvas);

    // Makes the widgets, hidden, showing the panel's state as it is now. Until then the panel
    // works without them.
    void createControls();

    void setTicked(PanelControl box, bool ticked) override;
    void setEnabled(PanelControl button, bool enabled) override;
    void setValue(PanelControl spinEdit, std::int32_t value) override;
    void runPrinterSetup() override;

private:
    void reportFailure(bool succeeded);
    QWidget* widget(PanelControl control) const { return widgets_[static_cast<std::size_t>(control)]; }

    QWidget* form_;
    WorksheetPanel& panel_;
    QtPrintCanvas& canvas_;
    // The widget of each control whose state the panel keeps; all null until createControls().
    std::array<QWidget*, PanelControlCount> widgets_{};
    bool created_ = false;
};

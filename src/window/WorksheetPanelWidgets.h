// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/PanelView.h"
#include "worksheets/WorksheetPanel.h"

#include <array>

class QWidget;
class QtPrintCanvas;

// The worksheet panel's widgets on the window: the times-table boxes in GroupBox1, the preset and
// single-step buttons, the grid spin edits with their labels, and the print options. The window
// creates them hidden and never shows them. They mirror the panel's state and pass their clicks
// to its handlers.
class WorksheetPanelWidgets : public PanelView {
public:
    WorksheetPanelWidgets(QWidget* form, ProblemStores& stores, WorksheetState& state, RandomSource& random,
                          QtPrintCanvas& canvas);

    WorksheetPanel& panel() { return panel_; }

    // Makes the panel's widgets, hidden, showing the panel's state as it is now. Until then the
    // panel works without them.
    void createControls();

    void setTicked(PanelControl box, bool ticked) override;
    void setEnabled(PanelControl button, bool enabled) override;
    void setValue(PanelControl spinEdit, std::int32_t value) override;
    void runPrinterSetup() override;

private:
    void reportFailure(bool succeeded);
    QWidget* widget(PanelControl control) const;

    QWidget* form_;
    ProblemStores& stores_;
    RandomSource& random_;
    QtPrintCanvas& canvas_;
    bool created_ = false;
    WorksheetPanel panel_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"

#include <cstdint>

// The worksheet panel's controls whose state the panel's rules change.
#define VELMORA_PANEL_CONTROLS(X) \
    X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) X(CheckBox7) \
    X(CheckBox8) X(CheckBox9) X(CheckBox10) X(CheckBox11) X(CheckBox12) X(CheckBox13) \
    X(Button4) X(Button7) X(Button9) \
    X(SpinEdit1) X(SpinEdit2) X(SpinEdit3) X(SpinEdit4)

VELMORA_NAMED_ENUM(PanelControl, PanelControlCount, panelControlName, VELMORA_PANEL_CONTROLS)

// How the panel's state reaches its widgets, where there are any. The panel's own state is the
// truth; a view only shows it.
class PanelView {
public:
    virtual ~PanelView() = default;
    virtual void setTicked(PanelControl box, bool ticked) = 0;
    virtual void setEnabled(PanelControl button, bool enabled) = 0;
    virtual void setValue(PanelControl spinEdit, std::int32_t value) = 0;
    // The printer set-up dialog; a printer or paper chosen there serves later print jobs.
    virtual void runPrinterSetup() = 0;
};

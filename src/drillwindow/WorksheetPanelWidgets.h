// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"
#include "common/Translatable.h"
#include "worksheets/SheetPresets.h"

#include <array>
#include <cstdint>

class QWidget;
class QtPrintCanvas;

// The hidden worksheet panel's controls whose state the worksheet set-up keeps.
#define VELMORA_PANEL_CONTROLS(X) \
    X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) X(CheckBox7) \
    X(CheckBox8) X(CheckBox9) X(CheckBox10) X(CheckBox11) X(CheckBox12) X(CheckBox13) \
    X(Button4) X(Button7) X(Button9) \
    X(SpinEdit1) X(SpinEdit2) X(SpinEdit3) X(SpinEdit4)

VELMORA_NAMED_ENUM(PanelControl, PanelControlCount, panelControlName, VELMORA_PANEL_CONTROLS)

// CheckBox1 … CheckBox10 are the boxes of the tables 1 … 10 (the tenth is the zero table).
constexpr PanelControl tableBox(std::int32_t table) { return static_cast<PanelControl>(CheckBox1 + table - 1); }

// The captions of the panel's boxes CheckBox1 to CheckBox13. UTF-8.
inline constexpr const char* BoxCaptions[]{
    QT_TRANSLATE_NOOP("velmora", "１の段"), QT_TRANSLATE_NOOP("velmora", "２の段"), QT_TRANSLATE_NOOP("velmora", "３の段"),
    QT_TRANSLATE_NOOP("velmora", "４の段"), QT_TRANSLATE_NOOP("velmora", "５の段"), QT_TRANSLATE_NOOP("velmora", "６の段"),
    QT_TRANSLATE_NOOP("velmora", "７の段"), QT_TRANSLATE_NOOP("velmora", "８の段"), QT_TRANSLATE_NOOP("velmora", "９の段"),
    QT_TRANSLATE_NOOP("velmora", "０の段"), AllTablesCaption, NameFieldCaption, AnswerSheetCaption};
constexpr const char* boxCaption(PanelControl box) { return BoxCaptions[box - CheckBox1]; }

// The worksheet panel's widgets on the window, made from the panel's rows of the layout table:
// the times-table boxes in GroupBox1, the preset and single-step buttons, the grid spin edits
// with their captions, and the print options. The window makes them hidden and never shows them.
// They show the worksheet set-up's state and pass their clicks to its operations.
class WorksheetPanelWidgets {
public:
    // canvas is the printer the presets print on, for the printer set-up dialog.
    WorksheetPanelWidgets(QWidget* form, SheetPresets& presets, QtPrintCanvas& canvas);

    // Makes the widgets, hidden, showing the set-up's state as it is now. Until then the set-up
    // works without them.
    void createControls();

    // As a change of the box or spin edit: the set-up's rule for it runs, and the widgets show
    // the state it leaves.
    void setTicked(PanelControl box, bool ticked);
    bool isTicked(PanelControl box) const;
    void setValue(PanelControl spinEdit, std::int32_t value);
    // "クリア" and "ＰＲＩＮＴＥＲ設定".
    void ClearTableChoice();
    void OpenPrinterSetup();

private:
    void showSetup();
    void reportFailure(bool succeeded);
    QWidget* widget(PanelControl control) const { return widgets_[static_cast<std::size_t>(control)]; }

    QWidget* form_;
    SheetPresets& presets_;
    WorksheetSetup& setup_;
    QtPrintCanvas& canvas_;
    // The widget of each control whose state the set-up keeps; all null until createControls().
    std::array<QWidget*, PanelControlCount> widgets_{};
    bool created_ = false;
};

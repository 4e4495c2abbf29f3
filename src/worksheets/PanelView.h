// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"
#include "common/Translatable.h"

#include <cstdint>

// The worksheet panel's controls whose state the panel's rules change.
#define VELMORA_PANEL_CONTROLS(X) \
    X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) X(CheckBox7) \
    X(CheckBox8) X(CheckBox9) X(CheckBox10) X(CheckBox11) X(CheckBox12) X(CheckBox13) \
    X(Button4) X(Button7) X(Button9) \
    X(SpinEdit1) X(SpinEdit2) X(SpinEdit3) X(SpinEdit4)

VELMORA_NAMED_ENUM(PanelControl, PanelControlCount, panelControlName, VELMORA_PANEL_CONTROLS)

// The panel's controls by their role; their control names stand only here and in the windows'
// binding tables.
inline constexpr PanelControl AllTablesBox = CheckBox11;     // 全部
inline constexpr PanelControl NameFieldBox = CheckBox12;     // 名前欄
inline constexpr PanelControl AnswerSheetBox = CheckBox13;   // 答え
// The presets whose enabling follows the ticked tables: all ten for the times tables, two for
// the divisions with a remainder, three for those without.
inline constexpr PanelControl TimesTablesButton = Button4;
inline constexpr PanelControl RemainderDivisionButton = Button7;
inline constexpr PanelControl ExactDivisionButton = Button9;
// The four grid values.
inline constexpr PanelControl RowsField = SpinEdit1;
inline constexpr PanelControl ColumnsField = SpinEdit2;
inline constexpr PanelControl GlyphsDownField = SpinEdit3;
inline constexpr PanelControl GlyphsAcrossField = SpinEdit4;

// CheckBox1 … CheckBox10 are the boxes of the tables 1 … 10 (the tenth is the zero table).
constexpr PanelControl tableBox(std::int32_t table) { return static_cast<PanelControl>(CheckBox1 + table - 1); }
constexpr bool isTableBox(PanelControl box) { return box >= CheckBox1 && box <= CheckBox10; }
constexpr std::int32_t tableOfBox(PanelControl box) { return box - CheckBox1 + 1; }

// The captions of the panel's boxes CheckBox1 to CheckBox13 and of its clear button, as every
// window that shows the panel writes them. UTF-8.
inline constexpr const char* BoxCaptions[]{
    QT_TRANSLATE_NOOP("velmora", "１の段"), QT_TRANSLATE_NOOP("velmora", "２の段"), QT_TRANSLATE_NOOP("velmora", "３の段"),
    QT_TRANSLATE_NOOP("velmora", "４の段"), QT_TRANSLATE_NOOP("velmora", "５の段"), QT_TRANSLATE_NOOP("velmora", "６の段"),
    QT_TRANSLATE_NOOP("velmora", "７の段"), QT_TRANSLATE_NOOP("velmora", "８の段"), QT_TRANSLATE_NOOP("velmora", "９の段"),
    QT_TRANSLATE_NOOP("velmora", "０の段"), QT_TRANSLATE_NOOP("velmora", "全部"),   QT_TRANSLATE_NOOP("velmora", "名前欄"),
    QT_TRANSLATE_NOOP("velmora", "答え")};
constexpr const char* boxCaption(PanelControl box) { return BoxCaptions[box - CheckBox1]; }
inline constexpr const char* ClearTablesCaption = QT_TRANSLATE_NOOP("velmora", "クリア");  // Button8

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

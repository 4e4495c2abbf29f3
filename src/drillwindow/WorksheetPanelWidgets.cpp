// SPDX-License-Identifier: MIT
#include "drillwindow/WorksheetPanelWidgets.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/WindowStyle.h"
#include "drillwindow/WindowLayout.h"
#include "worksheets/qt/QtPrintCanvas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <climits>

namespace {

// Any control other than the first three spin boxes maps to GlyphsAcross, so pass only the four
// spin boxes.
constexpr GridValue gridValueOf(PanelControl spinEdit)
{
    return spinEdit == SpinEdit1 ? GridValue::Rows : spinEdit == SpinEdit2 ? GridValue::Columns
           : spinEdit == SpinEdit3 ? GridValue::GlyphsDown : GridValue::GlyphsAcross;
}

// Button9 takes the last branch, as would any button not named here.
constexpr TablePreset presetOf(PanelControl button)
{
    return button == Button4 ? TablePreset::TimesTables : button == Button7 ? TablePreset::RemainderDivision
                                                                            : TablePreset::ExactDivision;
}

} // namespace

WorksheetPanelWidgets::WorksheetPanelWidgets(QWidget* form, SheetPresets& presets, QtPrintCanvas& canvas)
    : form_(form), presets_(presets), setup_(presets.setup()), canvas_(canvas)
{
}

// Builds the panel once from the rows of panelControls(); later calls return at once. Each widget
// gets the form or the group box as its parent, which owns and deletes it. A group box's row must
// come before the rows inside it: until then group is null, and such a widget would have no
// parent.
void WorksheetPanelWidgets::createControls()
{
    if (created_)
        return;
    created_ = true;
    QWidget* group = nullptr;
    for (const PanelRow& row : panelControls()) {
        QWidget* parent = row.inGroup ? group : form_;
        QWidget* w = nullptr;
        switch (row.kind) {
        case PanelWidget::GroupBox:
            w = group = new QGroupBox(translatedText(row.caption), parent);
            break;
        case PanelWidget::CheckBox: {
            auto* box = new QCheckBox(translatedText(row.caption), parent);
            const PanelControl control = *row.state;
            // The state is set before the signal is connected, and clicked comes only from the
            // user, not from setChecked, so building the panel writes nothing back to the setup.
            box->setChecked(isTicked(control));
            // A click changes the state and runs the box's handler once.
            QObject::connect(box, &QCheckBox::clicked, form_, [this, control](bool ticked) { setTicked(control, ticked); });
            w = box;
            break;
        }
        case PanelWidget::Button: {
            auto* button = new QPushButton(translatedText(row.caption), parent);
            if (row.preset)
                button->setCursor(Qt::DragMoveCursor);
            if (row.state)
                button->setEnabled(setup_.isPresetEnabled(presetOf(*row.state)));
            // form_ is the connection's context, so the connection ends with the form. The lambda
            // holds its own copy of the step but only a pointer to this object, which must
            // therefore live as long as clicks can arrive.
            QObject::connect(button, &QPushButton::clicked, form_, [this, step = row.step] {
                // A step is one of three kinds of member function: a preset action that can't
                // report failure, one that returns success, or one of this class's own. The last
                // kind gets no showSetup here and has to refresh the controls itself, as
                // ClearTableChoice does.
                if (const auto* run = std::get_if<void (SheetPresets::*)()>(&step)) {
                    (presets_.**run)();
                    showSetup();
                } else if (const auto* runOrFail = std::get_if<bool (SheetPresets::*)()>(&step)) {
                    const bool succeeded = (presets_.**runOrFail)();
                    // Refreshed before the report, because the warning box blocks until it is
                    // closed and the panel behind it should already show the new state.
                    showSetup();
                    reportFailure(succeeded);
                } else if (const auto* own = std::get_if<void (WorksheetPanelWidgets::*)()>(&step))
                    (this->**own)();
            });
            w = button;
            break;
        }
        case PanelWidget::Label:
            w = new QLabel(translatedText(row.caption), parent);
            break;
        case PanelWidget::SpinEdit: {
            auto* spin = new QSpinBox(parent);
            const PanelControl control = *row.state;
            spin->setRange(INT_MIN, INT_MAX);  // no bounds: any integer is taken as it is
            spin->setValue(setup_.value(gridValueOf(control)));
            // Connected only after the range and value are set; otherwise the starting value would
            // come back through setValue as if the user had entered it.
            QObject::connect(spin, &QSpinBox::valueChanged, form_, [this, control](int value) { setValue(control, value); });
            w = spin;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(row.name));
        if (row.fontPixels)
            w->setFont(windowFont(row.fontPixels));
        // A width of 0 means the widget takes its size from its contents. That is measured after
        // the font is set, since adjustSize uses the font in force.
        if (row.width)
            w->setGeometry(row.left, row.top, row.width, row.height);
        else {
            w->move(row.left, row.top);
            w->adjustSize();
        }
        // Widgets inside the hidden group stay hidden with it.
        if (!row.inGroup) {
            // Hiding a child explicitly would keep it hidden even when its group is shown, so only
            // widgets directly on the form are hidden.
            w->hide();
            hideFromScreenReaders(w);
        }
        if (row.state)
            widgets_[static_cast<std::size_t>(*row.state)] = w;
    }
}

void WorksheetPanelWidgets::reportFailure(bool succeeded)
{
    if (!succeeded)
        QMessageBox::warning(form_, form_->windowTitle(), qText(translatedMessage(presets_.errorMessage())));
}

// Passes a tick to the setup, then reads all controls back, so any other box the change affects
// follows it.
void WorksheetPanelWidgets::setTicked(PanelControl box, bool ticked)
{
    // The table number is the box's place in the enum, so CheckBox1 to CheckBox10 must stay
    // consecutive and in order: CheckBox1 gives 1, CheckBox10 gives 10.
    if (box <= CheckBox10)
        setup_.TableBoxChanged(box - CheckBox1 + 1, ticked);
    else if (box == CheckBox11)
        setup_.SelectAllTables(ticked);
    else if (box == CheckBox12)
        setup_.setNameField(ticked);
    else if (box == CheckBox13)
        setup_.setAnswerSheet(ticked);
    showSetup();
}

bool WorksheetPanelWidgets::isTicked(PanelControl box) const
{
    if (box <= CheckBox10)
        return setup_.isTableTicked(box - CheckBox1 + 1);
    // Every box past CheckBox12 reads as the answer sheet option. The mapping has to match the one
    // in setTicked, or a refresh would undo the user's tick.
    return box == CheckBox11 ? setup_.allTables() : box == CheckBox12 ? setup_.options().nameField : setup_.options().answerSheet;
}

void WorksheetPanelWidgets::setValue(PanelControl spinEdit, std::int32_t value)
{
    setup_.GridValueChanged(gridValueOf(spinEdit), value);
    // The spin box is set again from the setup, so it shows the value the setup holds even where
    // that differs from the one typed.
    showSetup();
}

void WorksheetPanelWidgets::ClearTableChoice()
{
    setup_.ClearTableChoice();
    showSetup();
}

// Copies the setup into the controls, never the other way. Controls that don't exist are skipped.
// The static casts rely on createControls having made a QCheckBox or QSpinBox for these names.
void WorksheetPanelWidgets::showSetup()
{
    for (std::int32_t n = CheckBox1; n <= CheckBox13; ++n) {
        const auto box = static_cast<PanelControl>(n);
        if (auto* checkBox = static_cast<QCheckBox*>(widget(box))) {
            const QSignalBlocker quiet(checkBox);
            checkBox->setChecked(isTicked(box));
        }
    }
    for (PanelControl button : {Button4, Button7, Button9})
        if (QWidget* w = widget(button))
            w->setEnabled(setup_.isPresetEnabled(presetOf(button)));
    for (PanelControl spinEdit : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4})
        if (auto* spin = static_cast<QSpinBox*>(widget(spinEdit))) {
            // Without the blocker a changed value would emit valueChanged, call setValue and enter
            // showSetup again while it is still running.
            const QSignalBlocker quiet(spin);
            spin->setValue(setup_.value(gridValueOf(spinEdit)));
        }
}

void WorksheetPanelWidgets::OpenPrinterSetup()
{
    QPrintDialog dialog(&canvas_.printer(), form_);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
    // exec returns when the dialog closes, accepted or cancelled, and the margins are seen to in
    // both cases, since the dialog works directly on the canvas's printer.
    canvas_.keepMinimumMargins();
}

// SPDX-License-Identifier: MIT
#include "drillwindow/WorksheetPanelWidgets.h"

#include "qtsupport/Text.h"
#include "qtsupport/Translations.h"
#include "drillwindow/Accessibility.h"
#include "drillwindow/WindowStyle.h"
#include "drillwindow/WindowLayout.h"
#include "worksheets/WorksheetPanel.h"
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

WorksheetPanelWidgets::WorksheetPanelWidgets(QWidget* form, WorksheetPanel& panel, QtPrintCanvas& canvas)
    : form_(form), panel_(panel), canvas_(canvas)
{
}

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
            box->setChecked(panel_.isTicked(control));
            // A click changes the state and runs the box's handler once.
            QObject::connect(box, &QCheckBox::clicked, form_, [this, control](bool ticked) { panel_.setTicked(control, ticked); });
            w = box;
            break;
        }
        case PanelWidget::Button: {
            auto* button = new QPushButton(translatedText(row.caption), parent);
            if (row.preset)
                button->setCursor(Qt::DragMoveCursor);
            if (row.state)
                button->setEnabled(panel_.isEnabled(*row.state));
            QObject::connect(button, &QPushButton::clicked, form_, [this, step = row.step] {
                if (const auto* run = std::get_if<void (WorksheetPanel::*)()>(&step))
                    (panel_.**run)();
                else if (const auto* runOrFail = std::get_if<bool (WorksheetPanel::*)()>(&step))
                    reportFailure((panel_.**runOrFail)());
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
            spin->setValue(panel_.value(control));
            QObject::connect(spin, &QSpinBox::valueChanged, form_, [this, control](int value) { panel_.setValue(control, value); });
            w = spin;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(row.name));
        if (row.fontPixels)
            w->setFont(windowFont(row.fontPixels));
        if (row.width)
            w->setGeometry(row.left, row.top, row.width, row.height);
        else {
            w->move(row.left, row.top);
            w->adjustSize();
        }
        // Widgets inside the hidden group stay hidden with it.
        if (!row.inGroup) {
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
        QMessageBox::warning(form_, form_->windowTitle(), qText(translatedMessage(panel_.errorMessage())));
}

void WorksheetPanelWidgets::setTicked(PanelControl box, bool ticked)
{
    if (auto* checkBox = static_cast<QCheckBox*>(widget(box))) {
        const QSignalBlocker quiet(checkBox);
        checkBox->setChecked(ticked);
    }
}

void WorksheetPanelWidgets::setEnabled(PanelControl button, bool enabled)
{
    if (QWidget* w = widget(button))
        w->setEnabled(enabled);
}

void WorksheetPanelWidgets::setValue(PanelControl spinEdit, std::int32_t value)
{
    if (auto* spin = static_cast<QSpinBox*>(widget(spinEdit))) {
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    }
}

void WorksheetPanelWidgets::runPrinterSetup()
{
    QPrintDialog dialog(&canvas_.printer(), form_);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
    canvas_.keepMinimumMargins();
}

// SPDX-License-Identifier: MIT
#include "window/WorksheetPanelWidgets.h"

#include "problems/HardDivisionSet.h"
#include "problems/ProblemSets.h"
#include "worksheets/qt/FontSubstitutions.h"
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
#include <functional>

namespace {

// Builds the worksheet controls on the form and carries changes both ways between them and the
// panel object. A click or a spin change goes to the panel or straight to a problem-building
// function, and the panel reaches the widgets through the PanelView overrides. Those overrides
// look a widget up by object name, so the names given in createControls must match what
// panelControlName returns. Until createControls has run, the setters return without effect, and
// the widgets take their starting values from the panel when they are made.
struct Place {
    int left, top, width, height;
};

QString objectName(PanelControl control) { return QString::fromUtf8(panelControlName(control).data()); }

} // namespace

// panel_ is declared last in the class, so the other members are ready when its constructor
// receives this; created_ is already false then, and a setter called that early returns at once.
WorksheetPanelWidgets::WorksheetPanelWidgets(QWidget* form, ProblemStores& stores, WorksheetState& state,
                                             RandomSource& random, QtPrintCanvas& canvas)
    : form_(form), stores_(stores), random_(random), canvas_(canvas), panel_(stores, state, random, canvas, this)
{
}

QWidget* WorksheetPanelWidgets::widget(PanelControl control) const
{
    // The search is recursive, so it also finds the boxes nested in GroupBox1. A name that no
    // widget carries gives null.
    return form_->findChild<QWidget*>(objectName(control));
}

void WorksheetPanelWidgets::createControls()
{
    // A second call would make a second set of widgets with the same object names, and lookups by
    // name could no longer tell them apart.
    if (created_)
        return;
    created_ = true;
    // The button handlers outlive this function. Capturing these references by reference binds to
    // the objects they refer to, not to the local names.
    ProblemStores& stores = stores_;
    RandomSource& random = random_;
    auto* group = new QGroupBox(QStringLiteral("GroupBox1"), form_);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(40, 112, 161, 137);
    // Hiding the group also hides its boxes and Button8, so only widgets placed directly on the
    // form need their own hide().
    group->hide();

    // The times-table boxes: 1 to 5 in the left column, 6 to 10 in the right.
    const char* tableCaptions[]{"１の段", "２の段", "３の段", "４の段", "５の段",
                                "６の段", "７の段", "８の段", "９の段", "０の段"};
    const auto addBox = [&](QWidget* parent, PanelControl box, const char* caption, Place at) {
        auto* checkBox = new QCheckBox(QString::fromUtf8(caption), parent);
        checkBox->setObjectName(objectName(box));
        checkBox->setGeometry(at.left, at.top, at.width, at.height);
        // setChecked does not emit clicked, so showing the starting state runs no handler.
        checkBox->setChecked(panel_.isTicked(box));
        // A click changes the state and runs the box's handler once.
        QObject::connect(checkBox, &QCheckBox::clicked, form_, [this, box](bool ticked) { panel_.setTicked(box, ticked); });
        return checkBox;
    };
    for (int n = 0; n < 10; ++n) {
        const int column = n < 5 ? 16 : 96;
        // Relies on CheckBox1 to CheckBox10 being consecutive. For n = 7 the box is CheckBox8,
        // captioned ８の段, at left 96 and top 16 + 16 * 2 = 48.
        addBox(group, static_cast<PanelControl>(CheckBox1 + n), tableCaptions[n], {column, 16 + 16 * (n % 5), 49, 17});
    }
    addBox(group, CheckBox11, "全部", {16, 112, 49, 17});
    QFont optionFont = fontByName(QStringLiteral("ＭＳ Ｐゴシック"));
    optionFont.setPixelSize(16);
    for (QCheckBox* option : {addBox(form_, CheckBox12, "名前欄", {208, 128, 73, 17}),
                              addBox(form_, CheckBox13, "答え", {208, 152, 73, 17})}) {
        option->setFont(optionFont);
        option->hide();
    }

    struct ButtonRow {
        const char* name;
        const char* caption;
        Place at;
        std::function<void()> handler;
        bool preset = false;
    };
    WorksheetPanel& p = panel_;
    const ButtonRow buttons[]{
        {"Button8", "クリア", {80, 104, 65, 25}, [&p] { p.ClearTableChoice(); }},
        {"Button9", "余りのないわり算９０題", {40, 129, 153, 41}, [this] { reportFailure(panel_.PresetExactDivision()); }, true},
        {"Button7", "余りのあるわり算１００題", {40, 184, 153, 41}, [this] { reportFailure(panel_.PresetRemainderDivision()); }, true},
        {"Button10", "難しいのだけ１００題", {40, 240, 153, 41}, [this] { reportFailure(panel_.PresetHardDivision()); }, true},
        {"Button4", "かけ算九九逆８１題", {40, 304, 153, 41}, [this] { reportFailure(panel_.PresetBlankTimesTables()); }, true},
        {"Button5", "問題作成", {208, 168, 73, 25}, [&p, &stores] { BuildFullTables(stores, p.tables()); }},
        {"Button12", "問題０なし", {208, 200, 73, 25}, [&p, &stores] { BuildTablesWithoutZero(stores, p.tables()); }},
        {"Button13", "問題余りあり", {320, 168, 73, 25}, [&stores, &random] { BuildRemainderSet(stores, random); }},
        {"Button14", "問題難", {288, 200, 49, 25}, [&stores] { BuildHardSet(stores); }},
        {"Button6", "問題列撹拌", {288, 232, 97, 25}, [&stores, &random] { ShuffleProblems(stores, random); }},
        {"Button16", "難撹拌", {344, 200, 49, 25}, [&stores, &random] { ShuffleHardSet(stores, random); }},
        {"Button1", "ＰＲＩＮＴ準備", {208, 232, 73, 25}, [this] { reportFailure(panel_.ComputePageGeometry()); }},
        {"Button2", "ＰＲＩＮＴ実行１", {208, 264, 73, 25}, [this] { reportFailure(panel_.PrintMultiplicationSheet()); }},
        {"Button11", "PRINT実行２", {208, 296, 73, 25}, [this] { reportFailure(panel_.PrintDivisionSheet()); }},
        {"Button15", "PRINT実行３", {208, 328, 73, 25}, [this] { reportFailure(panel_.PrintHardDivisionSheet()); }},
        {"Button3", "ＰＲＩＮＴＥＲ設定", {288, 128, 105, 33}, [&p] { p.OpenPrinterSetup(); }},
    };
    for (const ButtonRow& b : buttons) {
        // Button8 is placed relative to the group's corner, the other buttons relative to the
        // form's.
        QWidget* parent = std::string_view(b.name) == "Button8" ? static_cast<QWidget*>(group) : form_;
        auto* button = new QPushButton(QString::fromUtf8(b.caption), parent);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.at.left, b.at.top, b.at.width, b.at.height);
        if (b.preset)
            button->setCursor(Qt::DragMoveCursor);
        // These three start with the enabled state the panel holds, which may have changed before
        // the widgets existed; later changes arrive through setEnabled. The other buttons start
        // enabled.
        for (PanelControl preset : {Button4, Button7, Button9})
            if (button->objectName() == objectName(preset))
                button->setEnabled(panel_.isEnabled(preset));
        if (parent == form_)
            button->hide();
        // The connection keeps its own copy of the handler, so the local table may go out of
        // scope. With form_ as context, it ends when the form is destroyed.
        QObject::connect(button, &QPushButton::clicked, form_, b.handler);
    }

    const char* spinCaptions[]{"行数(G)", "列数(L)", "縦文字数(TA)", "横文字数(YO)"};
    const Place labelPlaces[]{{304, 264, 0, 0}, {304, 288, 0, 0}, {280, 312, 0, 0}, {280, 344, 0, 0}};
    for (int n = 0; n < 4; ++n) {
        auto* label = new QLabel(QString::fromUtf8(spinCaptions[n]), form_);
        label->setObjectName(QStringLiteral("Label%1").arg(n + 1));
        label->move(labelPlaces[n].left, labelPlaces[n].top);
        // The places give no size for labels, so each takes the size of its caption.
        label->adjustSize();
        label->hide();

        // Relies on SpinEdit1 to SpinEdit4 being consecutive.
        const auto spinEdit = static_cast<PanelControl>(SpinEdit1 + n);
        auto* spin = new QSpinBox(form_);
        spin->setObjectName(objectName(spinEdit));
        // The boxes stand 24 pixels apart, with tops at 264, 288, 312 and 336.
        spin->setGeometry(352, 264 + 24 * n, 40, 21);
        spin->setRange(INT_MIN, INT_MAX);  // no bounds: any integer is taken as it is
        // Set before the signal is connected, so the starting value is not sent back to the panel
        // as a change.
        spin->setValue(panel_.value(spinEdit));
        spin->hide();
        QObject::connect(spin, &QSpinBox::valueChanged, form_, [this, spinEdit](int value) { panel_.setValue(spinEdit, value); });
    }
}

void WorksheetPanelWidgets::reportFailure(bool succeeded)
{
    // The message is read from the panel right after the failed step, and the warning box holds up
    // the handler until it is closed.
    if (!succeeded)
        QMessageBox::warning(form_, form_->windowTitle(), QString::fromStdString(panel_.errorMessage()));
}

void WorksheetPanelWidgets::setTicked(PanelControl box, bool ticked)
{
    if (!created_)
        return;
    // The cast is unchecked: box must name one of the controls made as a check box.
    auto* checkBox = static_cast<QCheckBox*>(widget(box));
    const QSignalBlocker quiet(checkBox);
    checkBox->setChecked(ticked);
}

void WorksheetPanelWidgets::setEnabled(PanelControl button, bool enabled)
{
    // Needs no signal blocker, because enabling a button does not emit clicked.
    if (created_)
        widget(button)->setEnabled(enabled);
}

void WorksheetPanelWidgets::setValue(PanelControl spinEdit, std::int32_t value)
{
    if (!created_)
        return;
    auto* spin = static_cast<QSpinBox*>(widget(spinEdit));
    // Without the blocker, valueChanged would call panel_.setValue again for a change that the
    // panel itself is passing on.
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

void WorksheetPanelWidgets::runPrinterSetup()
{
    // The dialog works on the canvas's own printer, not on a copy, so accepted settings apply to
    // what is printed through it later.
    QPrintDialog dialog(&canvas_.printer(), form_);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
}

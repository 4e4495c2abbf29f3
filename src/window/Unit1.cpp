// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include "problems/ProblemSets.h"
#include "qtsupport/AppIdentity.h"
#include "qtsupport/Text.h"
#include "window/Accessibility.h"
#include "window/ControlBuilder.h"
#include "window/PictureBox.h"
#include "window/WindowLayout.h"
#include "window/WindowStyle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include <stdexcept>

namespace {

constexpr int TickMilliseconds = 100;

// The result area as Qt's rectangle; Qt's right and bottom are inclusive.
const QRect ResultRect(QPoint(ResultArea.left, ResultArea.top), QPoint(ResultArea.right - 1, ResultArea.bottom - 1));

// An edit box shows its whole text from its left edge: a box too narrow for its text grows to
// the right just enough (nothing stands to the right of the boxes that can grow).
void showWholeText(QLineEdit* edit)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Qt keeps two pixels each side of the text, and one for the cursor.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + margins.left() +
                       margins.right() + 2 * 2 + 1;
    if (edit->width() < needed)
        edit->resize(needed, edit->height());
    edit->setCursorPosition(0);
}

void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

// The hidden buttons that carry drill operations but no key's.
struct HiddenButton {
    const char* name;
    const char* caption;
    void (TForm1::*handler)();
};

constexpr HiddenButton HiddenButtons[]{
    {"Button27", "問題余りなし", &TForm1::Button27Click},
    {"Button32", "問題表示", &TForm1::Button32Click},
    {"Button33", "答え合わせ", &TForm1::Button33Click},
    {"Button34", "", &TForm1::Button34Click},
};

} // namespace

TForm1::TForm1(std::optional<std::uint32_t> seed)
    : run_(*this, seed), worksheetPanelWidgets_(this, run_.worksheetPanel, run_.printCanvas)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qText(WindowCaption));
    resize(ClientWidth, ClientHeight);
    setFont(windowFont(WindowFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(clGreen));
    palette.setColor(QPalette::WindowText, qColor(clWhite));
    setPalette(palette);
    setAutoFillBackground(true);

    // Kept at the screen's own resolution, so that the result list is as sharp as the rest.
    const qreal ratio = devicePixelRatioF();
    surface_ = QImage(ResultRect.size() * ratio, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(qColor(clGreen));

    widgets_ = buildControls(this);
    makeAccessible(widgets_);
    connect(qobject_cast<QPushButton*>(widget(Button31)), &QPushButton::clicked, this, &TForm1::Button31Click);
    // The keyboard focus starts on the selected length.
    widget(RadioGroup1)->findChild<QButtonGroup*>()->checkedButton()->setFocus();
    connectKeypad();
    run_.worksheetPanel.setView(&worksheetPanelWidgets_);

    // Key preview: typed characters reach FormKeyPress before the control with the focus.
    qApp->installEventFilter(this);

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer2_.setObjectName(QStringLiteral("Timer2"));
    for (auto [timer, handler] : {std::pair{&timer1_, &TForm1::Timer1Timer}, std::pair{&timer2_, &TForm1::Timer2Timer}}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(TickMilliseconds);
        connect(timer, &QTimer::timeout, this, handler);
        timer->start();
    }
    FormCreate();
}

// Every picture is decoded once, at start-up: those of the first frame while it is painted, the
// rest here. The hidden buttons, the hidden worksheet panel and the window's icon are made here
// too.
void TForm1::finishStartUp()
{
    for (const ControlRow& row : windowControls()) {
        if (auto* box = qobject_cast<PictureBox*>(widget(row.name))) {
            box->decodeNow();
            if (row.width == 0)
                box->resize(box->picture().deviceIndependentSize().toSize());
        }
    }
    createHiddenButtons();
    worksheetPanelWidgets_.createControls();
    // Decoding the icon's sizes can wait until the window is on the screen.
    setWindowIcon(programIcon());
    emit startUpFinished();
}

void TForm1::FormCreate() { run_.worksheetPanel.FormCreate(); }

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::createHiddenButtons()
{
    const auto addButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->hide();
        return button;
    };
    for (const KeypadKey& key : Keypad) {
        const QString caption = key.digit == ClearKey ? QStringLiteral("C") : QString::number(key.digit);
        connect(addButton(key.button, caption), &QPushButton::clicked, this, [this, &key] { KeyClick(key); });
    }
    for (const HiddenButton& b : HiddenButtons)
        connect(addButton(b.name, qText(b.caption)), &QPushButton::clicked, this, b.handler);
}

void TForm1::connectKeypad()
{
    for (const KeypadKey& key : Keypad) {
        PictureBox* box = picture(key.picture);
        connect(box, &PictureBox::pressed, this, [this, &key] { KeyMouseDown(key); });
        connect(box, &PictureBox::clicked, this, [this, &key] { KeyClick(key); });
        connect(box, &PictureBox::released, this, [this, &key] { KeyMouseUp(key); });
    }
}

void TForm1::Button27Click() { BuildPracticeSet(run_.stores, run_.random); }

// The key remembers its normal look in the one scratch picture and shows itself pressed.
void TForm1::KeyMouseDown(const KeypadKey& key)
{
    copyPicture(KeypadScratchPicture, key.picture);
    copyPicture(key.picture, key.pressedPicture);
}

void TForm1::KeyClick(const KeypadKey& key)
{
    if (key.digit == ClearKey)
        run_.drill.ClearDigit();
    else
        run_.drill.EnterDigit(key.digit);
}

void TForm1::KeyMouseUp(const KeypadKey& key) { copyPicture(key.picture, KeypadScratchPicture); }

void TForm1::FormKeyPress(QChar key)
{
    if (const KeypadKey* k = keyOfCharacter(key.unicode()))
        KeyClick(*k);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A key press travels from the control with the focus up to the window; it is previewed
    // once, when it reaches the first of them.
    if (event->type() == QEvent::KeyPress && isActiveWindow()) {
        QWidget* first = QApplication::focusWidget();
        if (!first)
            first = this;
        if (watched == first && first->window() == this) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1)
                FormKeyPress(text.front());
        }
    }
    // Once every mouse button is up, or the window loses the mouse, no key may stay pressed,
    // also when a release never reached its key. Checked after the event has been delivered.
    const bool allButtonsUp = event->type() == QEvent::MouseButtonRelease &&
                              static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    if ((allButtonsUp && watched == windowHandle()) || (event->type() == QEvent::WindowDeactivate && watched == this))
        QTimer::singleShot(0, this, &TForm1::letGoOfKeys);
    return QWidget::eventFilter(watched, event);
}

void TForm1::letGoOfKeys()
{
    for (const KeypadKey& key : Keypad)
        picture(key.picture)->letGo();
}

PictureBox* TForm1::picture(Control control) const
{
    auto* box = qobject_cast<PictureBox*>(widget(control));
    if (!box)
        throw std::logic_error(std::string(controlName(control)) + " is not a picture control");
    return box;
}

void TForm1::show(Control control)
{
    widget(control)->setVisible(true);
    describeProblemRow(control);
}

void TForm1::hide(Control control)
{
    widget(control)->setVisible(false);
    describeProblemRow(control);
}

// The window's accessible description reads the problem row as it stands.
void TForm1::describeProblemRow(Control changed)
{
    if (isInProblemRow(changed))
        setAccessibleDescription(problemRowText(widgets_));
}

void TForm1::enable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(true);
    else
        widget(control)->setEnabled(true);
}

void TForm1::disable(Control control)
{
    if (auto* box = qobject_cast<PictureBox*>(widget(control)))
        box->setTakesInput(false);
    else
        widget(control)->setEnabled(false);
}

void TForm1::setLeft(Control control, std::int32_t left)
{
    QWidget* w = widget(control);
    w->move(left, w->y());
    describeProblemRow(control);
}

void TForm1::setText(Control control, std::string_view text)
{
    QWidget* w = widget(control);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qText(text));
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qText(text));
        showWholeText(edit);
    }
    describeProblemRow(control);
}

void TForm1::setFontSize(Control control, std::int32_t points)
{
    QWidget* w = widget(control);
    QFont font = w->font();
    font.setPixelSize(pointsToPixels(points));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit box grows to show its text whole, as a box that sizes itself to its font does.
        w->resize(w->width(), std::max(w->height(), w->sizeHint().height()));
        showWholeText(edit);
    }
}

void TForm1::setFontColor(Control control, Color color)
{
    QWidget* w = widget(control);
    setTextColor(w, qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText, qColor(color));
}

void TForm1::copyPicture(Control target, Control source)
{
    picture(target)->setPicture(picture(source)->picture());
    describeProblemRow(target);
}

void TForm1::bringToFront(Control control)
{
    widget(control)->raise();
    raiseWindowedControls();
}

// Edit boxes, buttons and the radio group always lie above every picture and label.
void TForm1::raiseWindowedControls()
{
    for (const ControlRow& row : windowControls()) {
        if (row.kind == ControlKind::Edit || row.kind == ControlKind::Button || row.kind == ControlKind::RadioGroup)
            widget(row.name)->raise();
    }
}

std::int32_t TForm1::itemIndex(Control radioGroup)
{
    const auto* group = qobject_cast<QGroupBox*>(widget(radioGroup));
    const auto* items = group ? group->findChild<QButtonGroup*>() : nullptr;
    return items ? items->checkedId() : -1;
}

void TForm1::setPenColor(Color color) { pen_ = color; }

void TForm1::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Right and bottom are exclusive: the outline runs along left … right − 1, top … bottom − 1.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&surface_);
    painter.translate(-ResultRect.topLeft());
    painter.setPen(QPen(qColor(pen_), 0));
    painter.setBrush(qColor(clGreen));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    update(area);
}

void TForm1::textOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    QPainter painter(&surface_);
    painter.translate(-ResultRect.topLeft());
    painter.setFont(font());
    painter.setPen(qColor(clWhite));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(qColor(clGreen));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(x, y + metrics.ascent()), qText(text));
    // The newest line of the result list, for screen readers, with the cheer that comes with it.
    widget(Label13)->setAccessibleDescription(qText(text));
    update(QRect(x, y, metrics.horizontalAdvance(qText(text)) + 1, metrics.height()));
}

void TForm1::drawPicture(std::int32_t x, std::int32_t y, Control source)
{
    const QImage& image = picture(source)->picture();
    QPainter painter(&surface_);
    painter.translate(-ResultRect.topLeft());
    painter.drawImage(x, y, image);
    update(QRect(QPoint(x, y), image.size()));
}

void TForm1::paintEvent(QPaintEvent* event)
{
    // The first frame waits only for what it shows; the rest of start-up follows right after it.
    if (!startUpFinished_) {
        startUpFinished_ = true;
        QTimer::singleShot(0, this, &TForm1::finishStartUp);
    }
    // What the drill drew stays: it is kept in the surface image and painted under the controls.
    const QRect area = event->rect() & ResultRect;
    if (!area.isEmpty()) {
        const qreal ratio = surface_.devicePixelRatio();
        const QRectF source = area.translated(-ResultRect.topLeft());
        QPainter(this).drawImage(area, surface_,
                                 QRectF(source.topLeft() * ratio, source.size() * ratio));
    }
}

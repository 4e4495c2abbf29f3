// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include "window/Fonts.h"
#include "window/PictureBox.h"
#include "window/PictureDecoding.h"
#include "window/WindowLayout.h"
#include "window/WorksheetPanelWidgets.h"
#include "problems/ProblemSets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int TickMilliseconds = 100;

// The drill draws its result list only inside this area, so only this area is kept; elsewhere
// the window is its own plain green.
const QRect ResultArea(QPoint(10, 150), QPoint(439, 659));

QColor qColor(Color c) { return QColor(c.red, c.green, c.blue); }

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QImage loadPicture(const ControlRow& row)
{
    const QString name = QString::fromUtf8(controlName(row.name).data());
    switch (row.picture) {
    case PictureSource::Jpeg: {
        QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
        file.open(QIODevice::ReadOnly);
        return decodeJpeg(file.readAll());
    }
    case PictureSource::Bitmap:
        return QImage(QStringLiteral(":/pictures/%1.bmp").arg(name), "BMP").convertToFormat(QImage::Format_RGB32);
    case PictureSource::None:
        break;
    }
    return {};
}

void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

// Keys of the keyboard that act, in the order they are compared, with their handlers.
struct KeyboardRow {
    char16_t character;
    void (TForm1::*handler)();
};

constexpr KeyboardRow KeyboardMap[]{
    {u'1', &TForm1::Button23Click}, {u'2', &TForm1::Button24Click}, {u'3', &TForm1::Button25Click},
    {u'4', &TForm1::Button20Click}, {u'5', &TForm1::Button21Click}, {u'6', &TForm1::Button22Click},
    {u'7', &TForm1::Button17Click}, {u'8', &TForm1::Button18Click}, {u'9', &TForm1::Button19Click},
    {u'0', &TForm1::Button26Click}, {u'c', &TForm1::Button28Click},
};

struct KeypadKey {
    Control picture;
    Control pressedPicture;
    void (TForm1::*mouseDown)();
    void (TForm1::*click)();
    void (TForm1::*mouseUp)();
};

#define VELMORA_KEY(key, pressed) {key, pressed, &TForm1::key##MouseDown, &TForm1::key##Click, &TForm1::key##MouseUp}
constexpr KeypadKey Keypad[]{
    VELMORA_KEY(Image50, Image59), VELMORA_KEY(Image51, Image60), VELMORA_KEY(Image52, Image61),
    VELMORA_KEY(Image47, Image56), VELMORA_KEY(Image48, Image57), VELMORA_KEY(Image49, Image58),
    VELMORA_KEY(Image44, Image53), VELMORA_KEY(Image45, Image54), VELMORA_KEY(Image46, Image55),
    VELMORA_KEY(Image41, Image42), VELMORA_KEY(Image62, Image63),
};
#undef VELMORA_KEY

constexpr Control ScratchPicture = Image43;

Control pressedPictureOf(Control key)
{
    for (const KeypadKey& k : Keypad)
        if (k.picture == key)
            return k.pressedPicture;
    return key;
}

struct HiddenButton {
    const char* name;
    const char* caption;
    void (TForm1::*handler)();
};

constexpr HiddenButton HiddenButtons[]{
    {"Button17", "7", &TForm1::Button17Click}, {"Button18", "8", &TForm1::Button18Click},
    {"Button19", "9", &TForm1::Button19Click}, {"Button20", "4", &TForm1::Button20Click},
    {"Button21", "5", &TForm1::Button21Click}, {"Button22", "6", &TForm1::Button22Click},
    {"Button23", "1", &TForm1::Button23Click}, {"Button24", "2", &TForm1::Button24Click},
    {"Button25", "3", &TForm1::Button25Click}, {"Button26", "0", &TForm1::Button26Click},
    {"Button28", "C", &TForm1::Button28Click}, {"Button27", "問題余りなし", &TForm1::Button27Click},
    {"Button32", "問題表示", &TForm1::Button32Click}, {"Button33", "答え合わせ", &TForm1::Button33Click},
    {"Button34", "", &TForm1::Button34Click},
};

} // namespace

TForm1::TForm1(std::optional<std::uint32_t> seed)
    : random_(seed ? RandomSource(*seed) : RandomSource())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(WindowCaption));
    resize(ClientWidth, ClientHeight);
    setFont(windowFont(WindowFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qColor(clGreen));
    palette.setColor(QPalette::WindowText, qColor(clWhite));
    setPalette(palette);
    setAutoFillBackground(true);

    surface_ = QImage(ResultArea.size(), QImage::Format_RGB32);
    surface_.fill(qColor(clGreen));

    createControls();
    connectKeypad();
    worksheetPanel_ = std::make_unique<WorksheetPanelWidgets>(this, stores_, worksheetState_, random_, printCanvas_);

    // Key preview: typed characters reach FormKeyPress before the control with the focus.
    qApp->installEventFilter(this);

    for (auto [timer, handler] : {std::pair{&timer1_, &TForm1::Timer1Timer}, std::pair{&timer2_, &TForm1::Timer2Timer}}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(TickMilliseconds);
        connect(timer, &QTimer::timeout, this, handler);
        timer->start();
    }
    FormCreate();
}

// Every picture is decoded once, at start-up: those of the first frame while it is painted, the
// rest here. The hidden buttons and the hidden worksheet panel are made here too.
void TForm1::finishStartUp()
{
    for (const ControlRow& row : windowControls()) {
        if (auto* box = qobject_cast<PictureBox*>(widget(row.name))) {
            box->decodeNow();
            if (row.width == 0)
                box->resize(box->picture().size());
        }
    }
    createHiddenButtons();
    worksheetPanel_->createControls();
}

void TForm1::FormCreate() { worksheetPanel_->panel().FormCreate(); }

WorksheetPanel& TForm1::worksheetPanel() { return worksheetPanel_->panel(); }

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::createControls()
{
    for (const ControlRow& row : windowControls()) {
        QWidget* w = nullptr;
        const QFont font = windowFont(row.fontPixels ? row.fontPixels : WindowFontPixels);
        switch (row.kind) {
        case ControlKind::Picture:
        case ControlKind::StretchedPicture: {
            auto* box = new PictureBox(this, row.kind == ControlKind::StretchedPicture);
            if (row.picture != PictureSource::None)
                box->setPictureToDecode([&row] { return loadPicture(row); });
            w = box;
            // Hidden picture sources take their size from their picture once it is decoded.
            w->setGeometry(row.left, row.top, row.width, row.height);
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            label->setFont(font);
            label->setText(row.text ? QString::fromUtf8(row.text) : QString());
            label->move(row.left, row.top);
            // A hidden label gets its size when its text is set for showing.
            if (row.visible)
                label->adjustSize();
            w = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setFont(font);
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, qColor(clGreen));
            palette.setColor(QPalette::Text, qColor(clWhite));
            edit->setPalette(palette);
            edit->setGeometry(row.left, row.top, row.width, row.height);
            w = edit;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(QString::fromUtf8(row.text), this);
            button->setFont(font);
            button->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
            button->setGeometry(row.left, row.top, row.width, row.height);
            connect(button, &QPushButton::clicked, this, &TForm1::Button31Click);
            w = button;
            break;
        }
        case ControlKind::RadioGroup: {
            auto* group = new QGroupBox(QString::fromUtf8(row.text), this);
            group->setFont(font);
            auto* column = new QVBoxLayout(group);
            drillLengths_ = new QButtonGroup(group);
            for (int i = 0; i < static_cast<int>(std::size(DrillLengthItems)); ++i) {
                auto* item = new QRadioButton(QString::fromUtf8(DrillLengthItems[i]), group);
                drillLengths_->addButton(item, i);
                column->addWidget(item);
            }
            drillLengths_->button(0)->setChecked(true);
            group->setGeometry(row.left, row.top, row.width, row.height);
            w = group;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(controlName(row.name).data()));
        w->setVisible(row.visible);
        widgets_[static_cast<std::size_t>(row.name)] = w;
    }
    // The keyboard focus starts on the selected length.
    drillLengths_->button(0)->setFocus();
}

void TForm1::createHiddenButtons()
{
    for (const HiddenButton& b : HiddenButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromUtf8(b.name));
        button->hide();
        connect(button, &QPushButton::clicked, this, b.handler);
    }
}

void TForm1::connectKeypad()
{
    for (const KeypadKey& key : Keypad) {
        PictureBox* box = picture(key.picture);
        connect(box, &PictureBox::pressed, this, key.mouseDown);
        connect(box, &PictureBox::clicked, this, key.click);
        connect(box, &PictureBox::released, this, key.mouseUp);
    }
}

void TForm1::Button27Click() { BuildPracticeSet(stores_, random_); }

// The key remembers its normal look in the one scratch picture and shows itself pressed.
void TForm1::pressStep(Control key)
{
    copyPicture(ScratchPicture, key);
    copyPicture(key, pressedPictureOf(key));
}

void TForm1::releaseStep(Control key) { copyPicture(key, ScratchPicture); }

void TForm1::FormKeyPress(QChar key)
{
    for (const KeyboardRow& row : KeyboardMap) {
        if (key == QChar(row.character))
            (this->*row.handler)();
    }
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
    return QWidget::eventFilter(watched, event);
}

PictureBox* TForm1::picture(Control control) const { return static_cast<PictureBox*>(widget(control)); }

void TForm1::show(Control control) { widget(control)->setVisible(true); }

void TForm1::hide(Control control) { widget(control)->setVisible(false); }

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
}

void TForm1::setText(Control control, std::string_view text)
{
    QWidget* w = widget(control);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qText(text));
        label->adjustSize();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qText(text));
    }
}

void TForm1::setFontSize(Control control, std::int32_t points)
{
    QWidget* w = widget(control);
    QFont font = w->font();
    font.setPixelSize(pointsToPixels(points));
    w->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->adjustSize();
    } else if (qobject_cast<QLineEdit*>(w)) {
        // An edit box grows to show its text whole, as a box that sizes itself to its font does.
        w->resize(w->width(), std::max(w->height(), w->sizeHint().height()));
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

std::int32_t TForm1::itemIndex(Control)
{
    return drillLengths_->checkedId();
}

void TForm1::setPenColor(Color color) { pen_ = color; }

void TForm1::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Right and bottom are exclusive: the outline runs along left … right − 1, top … bottom − 1.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter painter(&surface_);
    painter.translate(-ResultArea.topLeft());
    painter.setPen(QPen(qColor(pen_), 0));
    painter.setBrush(qColor(clGreen));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    update(area);
}

void TForm1::textOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    QPainter painter(&surface_);
    painter.translate(-ResultArea.topLeft());
    painter.setFont(font());
    painter.setPen(qColor(clWhite));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(qColor(clGreen));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(x, y + metrics.ascent()), qText(text));
    update(QRect(x, y, metrics.horizontalAdvance(qText(text)) + 1, metrics.height()));
}

void TForm1::drawPicture(std::int32_t x, std::int32_t y, Control source)
{
    const QImage& image = picture(source)->picture();
    QPainter painter(&surface_);
    painter.translate(-ResultArea.topLeft());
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
    const QRect area = event->rect() & ResultArea;
    if (!area.isEmpty())
        QPainter(this).drawImage(area, surface_, area.translated(-ResultArea.topLeft()));
}

// SPDX-License-Identifier: MIT
#include "drillwindow/KeyInput.h"

#include "drill/Drill.h"
#include "drillwindow/DrillWindow.h"
#include "drillwindow/Recital.h"
#include "drillwindow/PictureBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace {

PictureBox* keyBox(const WindowWidgets& widgets, const KeypadKey& key)
{
    return static_cast<PictureBox*>(widgets[static_cast<std::size_t>(key.picture)]);
}

} // namespace

KeyInput::KeyInput(DrillWindow& window, Drill& drill, const WindowWidgets& widgets)
    : QObject(&window), window_(window), drill_(drill), widgets_(widgets)
{
    setObjectName(QStringLiteral("KeyInput"));
    for (const KeypadKey& key : Keypad) {
        PictureBox* box = keyBox(widgets_, key);
        connect(box, &PictureBox::pressed, this, [this, &key] { keyPressed(key); });
        connect(box, &PictureBox::clicked, this, [this, &key] { keyClicked(key); });
        connect(box, &PictureBox::released, this, [this, &key] { keyReleased(key); });
    }
    // Key preview: typed characters reach typeCharacter before the control with the focus.
    qApp->installEventFilter(this);
}

KeyInput::~KeyInput() { qApp->removeEventFilter(this); }

// The key remembers its normal look in the one scratch picture and shows itself pressed.
void KeyInput::keyPressed(const KeypadKey& key)
{
    window_.copyPicture(KeyNormalLook, key.picture);
    window_.copyPicture(key.picture, key.pressedPicture);
}

void KeyInput::keyClicked(const KeypadKey& key)
{
    if (key.digit == ClearKey)
        drill_.ClearDigit();
    else
        drill_.EnterDigit(key.digit);
}

void KeyInput::keyReleased(const KeypadKey& key) { window_.copyPicture(key.picture, KeyNormalLook); }

void KeyInput::typeCharacter(QChar character)
{
    if (const KeypadKey* key = keyOfCharacter(character.unicode()))
        keyClicked(*key);
}

bool KeyInput::pressKey(int key)
{
    // While 「きく」 recites, Space pauses it and goes on, and Esc stops it.
    if (Recital* recital = window_.recital(); recital && recital->running() && (key == Qt::Key_Space || key == Qt::Key_Escape)) {
        if (key == Qt::Key_Space)
            recital->pauseOrGoOn();
        else
            recital->stop();
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (widgets_[static_cast<std::size_t>(StartButton)]->isEnabled())
            window_.StartDrill();
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        keyClicked(*keyOfCharacter(u'c'));
        return false;
    case Qt::Key_F11:
        window_.toggleFullScreen();
        return true;
    case Qt::Key_Escape:
        // Esc stops a running drill first; full screen is left with the next Esc.
        if (drill_.running()) {
            window_.stopDrill();
            return true;
        }
        if (window_.isFullScreen())
            window_.showNormal();
        return false;
    default:
        return false;
    }
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event)
{
    // A key press travels from the control with the focus up to the window; it is previewed
    // once, when it reaches the first of them.
    if (event->type() == QEvent::KeyPress && window_.isActiveWindow()) {
        QWidget* first = QApplication::focusWidget();
        if (!first)
            first = &window_;
        if (watched == first && first->window() == &window_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool usedUp = pressKey(key->key());
            if (key->text().size() == 1)
                typeCharacter(key->text().front());
            if (usedUp)
                return true;
        }
    }
    // Once every mouse button is up, or the window loses the mouse, no key may stay pressed,
    // also when a release never reached its key. Checked after the event has been delivered.
    const bool allButtonsUp = event->type() == QEvent::MouseButtonRelease &&
                              static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    if ((allButtonsUp && watched == window_.windowHandle()) || (event->type() == QEvent::WindowDeactivate && watched == &window_))
        QTimer::singleShot(0, this, &KeyInput::letGoOfKeys);
    return QObject::eventFilter(watched, event);
}

void KeyInput::letGoOfKeys()
{
    for (const KeypadKey& key : Keypad)
        keyBox(widgets_, key)->letGo();
}

// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Keypad.h"
#include "drillwindow/Accessibility.h"

#include <QObject>

class Drill;
class DrillWindow;

// The child's keys into the drill: the picture keypad under the mouse (a key looks pressed while a
// button holds it, and a click enters its digit or clears one) and the keyboard, whose keys reach
// the drill whichever control of the window has the focus.
class KeyInput : public QObject {
    Q_OBJECT
public:
    KeyInput(DrillWindow& window, Drill& drill, const WindowWidgets& widgets);
    ~KeyInput() override;

    // A key of the picture keypad: pressed, clicked (the key's digit, or clearing one) and
    // released.
    void keyPressed(const KeypadKey& key);
    void keyClicked(const KeypadKey& key);
    void keyReleased(const KeypadKey& key);

    // Every character typed while the window is active comes here first, whichever control has
    // the focus, and then goes on to that control.
    void typeCharacter(QChar character);
    // Keys that act by what they are rather than by a character, before typeCharacter: Enter
    // starts a drill while the start button takes clicks, BackSpace and Delete clear as c does,
    // Esc stops a running drill, F11 shows the window full screen or leaves it, as Esc does when
    // no drill runs. True when the key is used up.
    bool pressKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letGoOfKeys();

    DrillWindow& window_;
    Drill& drill_;
    const WindowWidgets& widgets_;
};

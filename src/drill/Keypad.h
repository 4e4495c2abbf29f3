// SPDX-License-Identifier: MIT
#pragma once

#include "drill/Controls.h"

#include <array>
#include <cstdint>

// The picture keypad, one row per key: everything else about a key (its place in the window,
// the keyboard, the pressed look, the keys the drill opens and covers) is derived from this table.

inline constexpr std::int32_t ClearKey = -1;  // the digit of the C key

struct KeypadKey {
    char16_t character;      // the typed character that acts like a click on the key
    Control picture;         // the key in the window
    Control pressedPicture;  // the key's look while a mouse button holds it down
    std::int32_t digit;      // 0 to 9, entered by EnterDigit, or ClearKey for ClearDigit
    std::int32_t left, top, width, height;
};

// Top row first, as the keys stand in the window.
inline constexpr std::array<KeypadKey, 11> Keypad{{
    {u'7', Key7, Key7Pressed, 7, 560, 152, 73, 65},
    {u'8', Key8, Key8Pressed, 8, 640, 152, 73, 65},
    {u'9', Key9, Key9Pressed, 9, 720, 152, 73, 65},
    {u'4', Key4, Key4Pressed, 4, 560, 224, 73, 65},
    {u'5', Key5, Key5Pressed, 5, 640, 224, 73, 65},
    {u'6', Key6, Key6Pressed, 6, 720, 224, 73, 65},
    {u'1', Key1, Key1Pressed, 1, 560, 296, 73, 65},
    {u'2', Key2, Key2Pressed, 2, 640, 296, 73, 65},
    {u'3', Key3, Key3Pressed, 3, 720, 296, 73, 65},
    {u'0', Key0, Key0Pressed, 0, 560, 368, 73, 65},
    {u'c', KeyClear, KeyClearPressed, ClearKey, 640, 368, 153, 65},
}};

// The key of a typed character, or nullptr when the character is no key's.
constexpr const KeypadKey* keyOfCharacter(char16_t character)
{
    for (const KeypadKey& key : Keypad)
        if (key.character == character)
            return &key;
    return nullptr;
}

// The key showing a picture, or nullptr.
constexpr const KeypadKey* keyOfPicture(Control picture)
{
    for (const KeypadKey& key : Keypad)
        if (key.picture == picture)
            return &key;
    return nullptr;
}

// The picture of the key of a typed character, and its pressed look; the character must be a key's.
constexpr Control keyPicture(char16_t character) { return keyOfCharacter(character)->picture; }
constexpr Control pressedKeyPicture(char16_t character) { return keyOfCharacter(character)->pressedPicture; }

// The key pictures, keys 0 to 9 by their digit, then C.
inline constexpr std::array<Control, 11> KeypadPictures = [] {
    std::array<Control, 11> pictures{};
    for (const KeypadKey& key : Keypad)
        pictures[key.digit == ClearKey ? 10 : static_cast<std::size_t>(key.digit)] = key.picture;
    return pictures;
}();

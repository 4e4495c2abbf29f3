// SPDX-License-Identifier: MIT
#include "drillwindow/WindowLayout.h"

#include "common/Translatable.h"
#include "drill/ControlRoles.h"
#include "drill/DrillLengths.h"

#include <array>
#include <utility>

namespace {

using K = ControlKind;

constexpr std::int32_t Digit = 55, DigitH = 73;  // the slots of the problem row

// The group of drill lengths: its caption, then a line for each length.
constexpr std::int32_t LengthGroupHeight = 25 + 28 * static_cast<std::int32_t>(std::size(DrillLengths));

// Hidden picture holders: only their pictures matter, so they sit at 0, 0 at their picture's size.
constexpr ControlRow holder(Control name) { return {name, K::Picture, 0, 0, 0, 0, false, 0, nullptr}; }

// The picture file each control starts with, named for what it shows: the one table of the
// files in assets/pictures (and, at twice the size, in assets/pictures/2x). The slots of the
// problem row start blank; a control missing here starts empty.
constexpr std::pair<Control, const char*> PictureFiles[]{
    {HoleFrame, "hole-frame.bmp"},
    {BlankPicture, "blank.jpg"}, {AnswerSlot, "blank.jpg"}, {FactorSlot, "blank.jpg"},
    {ProductTensSlot, "blank.jpg"}, {ProductOnesSlot, "blank.jpg"}, {SecondDigitSlot, "blank.jpg"},
    {Digit0, "digit-0.jpg"}, {Digit1, "digit-1.jpg"}, {Digit2, "digit-2.jpg"}, {Digit3, "digit-3.jpg"},
    {Digit4, "digit-4.jpg"}, {Digit5, "digit-5.jpg"}, {Digit6, "digit-6.jpg"}, {Digit7, "digit-7.jpg"},
    {Digit8, "digit-8.jpg"}, {Digit9, "digit-9.jpg"},
    {Key0, "key-0.jpg"}, {Key1, "key-1.jpg"}, {Key2, "key-2.jpg"}, {Key3, "key-3.jpg"}, {Key4, "key-4.jpg"},
    {Key5, "key-5.jpg"}, {Key6, "key-6.jpg"}, {Key7, "key-7.jpg"}, {Key8, "key-8.jpg"}, {Key9, "key-9.jpg"},
    {KeyClear, "key-clear.jpg"},
    {Key0Pressed, "key-0-pressed.jpg"}, {Key1Pressed, "key-1-pressed.jpg"}, {Key2Pressed, "key-2-pressed.jpg"},
    {Key3Pressed, "key-3-pressed.jpg"}, {Key4Pressed, "key-4-pressed.jpg"}, {Key5Pressed, "key-5-pressed.jpg"},
    {Key6Pressed, "key-6-pressed.jpg"}, {Key7Pressed, "key-7-pressed.jpg"}, {Key8Pressed, "key-8-pressed.jpg"},
    {Key9Pressed, "key-9-pressed.jpg"}, {KeyClearPressed, "key-clear-pressed.jpg"},
    {KeypadCover, "keypad-cover.jpg"},
    {FirstTryMark, "red-ball.jpg"}, {MissedMark, "yellow-ball.jpg"},
    {MouseFace, "mouse.jpg"},
    {Sunflower, "sunflower.jpg"}, {Tomato, "tomato.jpg"}, {MandarinOrange, "mandarin-orange.jpg"},
    {RedApple, "red-apple.jpg"}, {Peach, "peach.jpg"}, {Grapes, "grapes.jpg"}, {Chestnut, "chestnut.jpg"},
    {Girl, "girl.jpg"}, {WhiteRabbit, "white-rabbit.jpg"}, {Bear, "bear.jpg"}, {Giraffe, "giraffe.jpg"},
    {Mushrooms, "mushrooms.jpg"}, {Crab, "crab.jpg"}, {Horse, "horse.jpg"}, {Cow, "cow.jpg"},
    {Lion, "lion.jpg"}, {Chick, "chick.jpg"}, {Monkey, "monkey.jpg"}, {Boy, "boy.jpg"},
};

constexpr const char* pictureFileOf(Control control)
{
    for (const auto& [c, file] : PictureFiles)
        if (c == control)
            return file;
    return nullptr;
}

// Below the keypad: the problem row, feedback and captions.
constexpr auto BelowKeypad = std::to_array<ControlRow>({
    // The hole frame lies lowest, so the answer slot covers its middle.
    {HoleFrame, K::StretchedPicture, 536, 43, 64, 83, false, 0, nullptr},
    // The problem row.
    {AnswerSlot, K::Picture, 115, 49, Digit, DigitH, true, 0, nullptr},
    {FactorSlot, K::Picture, 240, 47, Digit, DigitH, true, 0, nullptr},
    {ProductTensSlot, K::Picture, 352, 49, Digit, DigitH, true, 0, nullptr},
    {ProductOnesSlot, K::Picture, 413, 47, Digit, DigitH, true, 0, nullptr},
    {SecondDigitSlot, K::Picture, 618, 54, Digit, DigitH, true, 0, nullptr},
    {TimesSign, K::Label, 176, 56, 0, 0, false, 0, nullptr},
    {EqualsSign, K::Label, 304, 56, 0, 0, false, 0, nullptr},
    {RemainderSign, K::Label, 464, 56, 0, 0, true, 0, nullptr},
    // Feedback: the wrong-answer text lies over the lower edge of the mouse picture.
    {MissPicture, K::StretchedPicture, 688, 8, 100, 100, false, 0, nullptr},
    {MissText, K::Label, 688, 96, 0, 0, false, 0, nullptr},
    {RewardSlot, K::StretchedPicture, 696, 8, 100, 100, false, 0, nullptr},
    {OkText, K::Label, 720, 112, 0, 0, false, 0, nullptr},
    // Instruction, clock units, score captions and the artwork credit.
    {InstructionLine, K::Label, 440, 440, 0, 0, true, 0,
     QT_TRANSLATE_NOOP("velmora", "キーボードの数字キーからも入力できます。消すときはＣのキーです。")},
    {MinutesCaption, K::Label, 480, 472, 0, 0, false, 0, nullptr},
    {SecondsCaption, K::Label, 576, 472, 0, 0, false, 0, nullptr},
    {CleanCountCaption, K::Label, 440, 544, 0, 0, false, 21, CleanCountText},
    {WrongCountCaption, K::Label, 440, 592, 0, 0, false, 21, WrongCountText},
    {CleanRateCaption, K::Label, 440, 632, 0, 0, false, 21, CleanRateText},
    {CreditLabel, K::Label, 696, 664, 0, 0, true, 0, CreditLine},
    // The word of praise at the end of a drill, large, in the column of choices beside the score.
    {PraiseText, K::Label, ClientWidth + 10, 536, 0, 0, false, PraiseFontPixels, nullptr},
});

// The keypad's cover, above all its keys, and the picture sources the drill copies from, never
// shown. The keys and their pressed looks come from the keypad's table.
constexpr auto AboveKeypad = std::to_array<ControlRow>({
    {KeypadCover, K::Picture, 560, 152, 233, 281, true, 0, nullptr},
    holder(BlankPicture), holder(Digit0), holder(Digit1), holder(Digit2), holder(Digit3),
    holder(Digit4), holder(Digit5), holder(Digit6), holder(Digit7), holder(Digit8),
    holder(Digit9), holder(MouseFace), holder(Sunflower), holder(Tomato), holder(MandarinOrange),
    holder(RedApple), holder(Peach), holder(Grapes), holder(Chestnut), holder(WhiteRabbit),
    holder(Bear), holder(Giraffe), holder(Mushrooms), holder(Crab), holder(Horse),
    holder(Cow), holder(Lion), holder(Chick), holder(Monkey), holder(Girl),
    holder(Boy), holder(FirstTryMark), holder(MissedMark),
    holder(KeyNormalLook),
});

// Edit boxes, the start button and the radio group, above every picture and label.
constexpr auto Windowed = std::to_array<ControlRow>({
    {ProblemNumberBox, K::Edit, 8, 8, 49, 27, true, 19, ""},
    {MinutesBox, K::Edit, 432, 472, 41, 20, false, 0, ""},
    {SecondsBox, K::Edit, 528, 472, 41, 20, false, 0, ""},
    {CleanCountBox, K::Edit, 592, 536, 57, 20, false, 0, ""},
    {WrongCountBox, K::Edit, 592, 584, 57, 20, false, 0, ""},
    {CleanRateBox, K::Edit, 592, 632, 57, 20, false, 0, ""},
    {StartButton, K::Button, 441, 153, 113, 137, true, 0, QT_TRANSLATE_NOOP("velmora", "れんしゅうはじめ")},
    {DrillLengthChoice, K::RadioGroup, 440, 296, 113, LengthGroupHeight, true, 19, QT_TRANSLATE_NOOP("velmora", "問題数")},
});

constexpr ControlRow keyRow(const KeypadKey& key)
{
    return {key.picture, K::Picture, key.left, key.top, key.width, key.height, true, 0, nullptr};
}

constexpr auto Controls = [] {
    std::array<ControlRow, static_cast<std::size_t>(ControlCount)> rows{};
    static_assert(BelowKeypad.size() + 2 * Keypad.size() + AboveKeypad.size() + Windowed.size() == rows.size(),
                  "every control of the window has one row");
    std::size_t n = 0;
    for (const ControlRow& row : BelowKeypad)
        rows[n++] = row;
    for (const KeypadKey& key : Keypad)
        rows[n++] = keyRow(key);
    for (const ControlRow& row : AboveKeypad)
        rows[n++] = row;
    for (const KeypadKey& key : Keypad)
        rows[n++] = holder(key.pressedPicture);
    for (const ControlRow& row : Windowed)
        rows[n++] = row;
    for (ControlRow& row : rows)
        row.picture = pictureFileOf(row.name);
    return rows;
}();

} // namespace

std::span<const ControlRow> windowControls() { return Controls; }

const char* pictureFile(Control control) { return pictureFileOf(control); }

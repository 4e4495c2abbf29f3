// SPDX-License-Identifier: MIT
#include "drillwindow/WindowLayout.h"

#include "common/Translatable.h"
#include "drill/ControlRoles.h"

#include <array>

namespace {

using K = ControlKind;
using P = PictureSource;

constexpr std::int32_t Digit = 55, DigitH = 73;  // the slots of the problem row

// Hidden picture holders: only their pictures matter, so they sit at 0, 0 at their picture's size.
constexpr ControlRow holder(Control name, PictureSource picture = P::Jpeg)
{
    return {name, K::Picture, 0, 0, 0, 0, false, 0, nullptr, picture};
}

// Below the keypad: the problem row, feedback and captions.
constexpr auto BelowKeypad = std::to_array<ControlRow>({
    // The hole frame lies lowest, so the answer slot covers its middle.
    {Image68, K::StretchedPicture, 536, 43, 64, 83, false, 0, nullptr, P::Bitmap},
    // The problem row.
    {Image27, K::Picture, 115, 49, Digit, DigitH, true, 0, nullptr, P::Jpeg},
    {Image26, K::Picture, 240, 47, Digit, DigitH, true, 0, nullptr, P::Jpeg},
    {Image24, K::Picture, 352, 49, Digit, DigitH, true, 0, nullptr, P::Jpeg},
    {Image25, K::Picture, 413, 47, Digit, DigitH, true, 0, nullptr, P::Jpeg},
    {Image28, K::Picture, 618, 54, Digit, DigitH, true, 0, nullptr, P::Jpeg},
    {Label6, K::Label, 176, 56, 0, 0, false, 0, nullptr},
    {Label8, K::Label, 304, 56, 0, 0, false, 0, nullptr},
    {Label10, K::Label, 464, 56, 0, 0, true, 0, nullptr},
    // Feedback: the wrong-answer text lies over the lower edge of the mouse picture.
    {Image1, K::StretchedPicture, 688, 8, 100, 100, false, 0, nullptr, P::None},
    {Label12, K::Label, 688, 96, 0, 0, false, 0, nullptr},
    {Image2, K::StretchedPicture, 696, 8, 100, 100, false, 0, nullptr, P::None},
    {Label13, K::Label, 720, 112, 0, 0, false, 0, nullptr},
    // Instruction, clock units, score captions and the artwork credit.
    {Label18, K::Label, 440, 440, 0, 0, true, 0,
     QT_TRANSLATE_NOOP("velmora", "キーボードの数字キーからも入力できます。消すときはＣのキーです。")},
    {Label14, K::Label, 480, 472, 0, 0, false, 0, nullptr},
    {Label19, K::Label, 576, 472, 0, 0, false, 0, nullptr},
    {Label15, K::Label, 440, 544, 0, 0, false, 21, CleanCountText},
    {Label16, K::Label, 440, 592, 0, 0, false, 21, WrongCountText},
    {Label17, K::Label, 440, 632, 0, 0, false, 21, CleanRateText},
    {Label20, K::Label, 696, 664, 0, 0, true, 0, CreditLine},
    // The word of praise at the end of a drill, large, in the column of choices beside the score.
    {Label21, K::Label, ClientWidth + 10, 536, 0, 0, false, PraiseFontPixels, nullptr},
});

// The keypad's cover, above all its keys, and the picture sources the drill copies from, never
// shown. The keys and their pressed looks come from the keypad's table.
constexpr auto AboveKeypad = std::to_array<ControlRow>({
    {Image64, K::Picture, 560, 152, 233, 281, true, 0, nullptr, P::Jpeg},
    holder(Image23), holder(Image22), holder(Image11), holder(Image14), holder(Image15),
    holder(Image16), holder(Image17), holder(Image18), holder(Image19), holder(Image20),
    holder(Image21), holder(Image3), holder(Image4), holder(Image5), holder(Image6),
    holder(Image7), holder(Image8), holder(Image9), holder(Image10), holder(Image29),
    holder(Image30), holder(Image31), holder(Image32), holder(Image33), holder(Image34),
    holder(Image35), holder(Image36), holder(Image37), holder(Image38), holder(Image39),
    holder(Image40), holder(Image12), holder(Image13),
    holder(KeypadScratchPicture, P::None),
});

// Edit boxes, the start button and the radio group, above every picture and label.
constexpr auto Windowed = std::to_array<ControlRow>({
    {Edit1, K::Edit, 8, 8, 49, 27, true, 19, ""},
    {Edit5, K::Edit, 432, 472, 41, 20, false, 0, ""},
    {Edit6, K::Edit, 528, 472, 41, 20, false, 0, ""},
    {Edit2, K::Edit, 592, 536, 57, 20, false, 0, ""},
    {Edit3, K::Edit, 592, 584, 57, 20, false, 0, ""},
    {Edit4, K::Edit, 592, 632, 57, 20, false, 0, ""},
    {Button31, K::Button, 441, 153, 113, 137, true, 0, QT_TRANSLATE_NOOP("velmora", "れんしゅうはじめ")},
    {RadioGroup1, K::RadioGroup, 440, 296, 113, 137, true, 19, QT_TRANSLATE_NOOP("velmora", "問題数")},
});

constexpr ControlRow keyRow(const KeypadKey& key)
{
    return {key.picture, K::Picture, key.left, key.top, key.width, key.height, true, 0, nullptr, P::Jpeg};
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
    return rows;
}();

} // namespace

std::span<const ControlRow> windowControls() { return Controls; }

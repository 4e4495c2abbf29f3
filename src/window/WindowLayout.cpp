// SPDX-License-Identifier: MIT
#include "window/WindowLayout.h"

#include <array>

namespace {

using K = ControlKind;
using P = PictureSource;

constexpr std::int32_t Digit = 55, DigitH = 73;  // the slots of the problem row
constexpr std::int32_t Key = 73, KeyH = 65;      // keys of the picture keypad

// Hidden picture holders: only their pictures matter, so they sit at 0, 0 at their picture's size.
constexpr ControlRow holder(Control name, PictureSource picture = P::Jpeg)
{
    return {name, K::Picture, 0, 0, 0, 0, false, 0, nullptr, picture};
}

constexpr auto Controls = std::to_array<ControlRow>({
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
     "キーボードの数字キーからも入力できます。消すときはＣのキーです。"},
    {Label14, K::Label, 480, 472, 0, 0, false, 0, nullptr},
    {Label19, K::Label, 576, 472, 0, 0, false, 0, nullptr},
    {Label15, K::Label, 440, 544, 0, 0, false, 21, "１回で正解した数　"},
    {Label16, K::Label, 440, 592, 0, 0, false, 21, "まちがった回数　"},
    {Label17, K::Label, 440, 632, 0, 0, false, 21, "１発正解の割合　"},
    {Label20, K::Label, 696, 664, 0, 0, true, 0, CreditLine},
    // The picture keypad, top row first, and the cover above all its keys.
    {Image50, K::Picture, 560, 152, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image51, K::Picture, 640, 152, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image52, K::Picture, 720, 152, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image47, K::Picture, 560, 224, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image48, K::Picture, 640, 224, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image49, K::Picture, 720, 224, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image44, K::Picture, 560, 296, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image45, K::Picture, 640, 296, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image46, K::Picture, 720, 296, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image41, K::Picture, 560, 368, Key, KeyH, true, 0, nullptr, P::Jpeg},
    {Image62, K::Picture, 640, 368, 153, KeyH, true, 0, nullptr, P::Jpeg},
    {Image64, K::Picture, 560, 152, 233, 281, true, 0, nullptr, P::Jpeg},
    // Picture sources the drill and the keypad copy from; never shown.
    holder(Image23), holder(Image22), holder(Image11), holder(Image14), holder(Image15),
    holder(Image16), holder(Image17), holder(Image18), holder(Image19), holder(Image20),
    holder(Image21), holder(Image3), holder(Image4), holder(Image5), holder(Image6),
    holder(Image7), holder(Image8), holder(Image9), holder(Image10), holder(Image29),
    holder(Image30), holder(Image31), holder(Image32), holder(Image33), holder(Image34),
    holder(Image35), holder(Image36), holder(Image37), holder(Image38), holder(Image39),
    holder(Image40), holder(Image12), holder(Image13), holder(Image42), holder(Image53),
    holder(Image54), holder(Image55), holder(Image56), holder(Image57), holder(Image58),
    holder(Image59), holder(Image60), holder(Image61), holder(Image63),
    holder(Image43, P::None),  // the keypad's scratch picture
    // Edit boxes, the start button and the radio group, above every picture and label.
    {Edit1, K::Edit, 8, 8, 49, 27, true, 19, ""},
    {Edit5, K::Edit, 432, 472, 41, 20, false, 0, ""},
    {Edit6, K::Edit, 528, 472, 41, 20, false, 0, ""},
    {Edit2, K::Edit, 592, 536, 57, 20, false, 0, ""},
    {Edit3, K::Edit, 592, 584, 57, 20, false, 0, ""},
    {Edit4, K::Edit, 592, 632, 57, 20, false, 0, ""},
    {Button31, K::Button, 441, 153, 113, 137, true, 0, "れんしゅうはじめ"},
    {RadioGroup1, K::RadioGroup, 440, 296, 113, 137, true, 19, "問題数"},
});

static_assert(Controls.size() == static_cast<std::size_t>(ControlCount),
              "every control of the window has one row");

} // namespace

std::span<const ControlRow> windowControls() { return Controls; }

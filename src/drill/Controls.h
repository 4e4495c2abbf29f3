// SPDX-License-Identifier: MIT
#pragma once

#include "common/NamedEnum.h"

// The controls of the drill window, by the window's own names, so that a drill rule reads like
// its description: view.copyPicture(Image27, Image23). The window gives each widget its name as
// its object name.
#define VELMORA_WINDOW_CONTROLS(X) \
    X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7) X(Image8) X(Image9) \
    X(Image10) X(Image11) X(Image12) X(Image13) X(Image14) X(Image15) X(Image16) X(Image17) \
    X(Image18) X(Image19) X(Image20) X(Image21) X(Image22) X(Image23) X(Image24) X(Image25) \
    X(Image26) X(Image27) X(Image28) X(Image29) X(Image30) X(Image31) X(Image32) X(Image33) \
    X(Image34) X(Image35) X(Image36) X(Image37) X(Image38) X(Image39) X(Image40) X(Image41) \
    X(Image42) X(Image43) X(Image44) X(Image45) X(Image46) X(Image47) X(Image48) X(Image49) \
    X(Image50) X(Image51) X(Image52) X(Image53) X(Image54) X(Image55) X(Image56) X(Image57) \
    X(Image58) X(Image59) X(Image60) X(Image61) X(Image62) X(Image63) X(Image64) X(Image68) \
    X(Label6) X(Label8) X(Label10) X(Label12) X(Label13) X(Label14) X(Label15) X(Label16) \
    X(Label17) X(Label18) X(Label19) X(Label20) X(Label21) \
    X(Edit1) X(Edit2) X(Edit3) X(Edit4) X(Edit5) X(Edit6) \
    X(Button31) X(RadioGroup1)

// The control's name, as "Image27": controlName(Image27).
VELMORA_NAMED_ENUM(Control, ControlCount, controlName, VELMORA_WINDOW_CONTROLS)

// SPDX-License-Identifier: MIT
#pragma once

#include "common/Faces.h"

// The program asks for its faces by the names it gives them: "ＭＳ Ｐゴシック" for the window,
// "MSゴシック" and "FC数字書体05" for printed worksheets. No font configuration on Debian maps
// these names, so they are mapped here to the installed IPA and Klee faces. Call once, before any
// widget or printer font is made.
void installFontSubstitutions();

class QFont;
class QString;

// A font asked for by the program's name for it. The faces that name stands for come first, so
// that Qt finds an installed face at once instead of searching fallbacks for a family it does
// not have (a search that costs several milliseconds of start-up).
QFont fontByName(const QString& name);

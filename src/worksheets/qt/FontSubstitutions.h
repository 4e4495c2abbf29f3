// SPDX-License-Identifier: MIT
#pragma once

// The program asks for its faces by the names it gives them: "ＭＳ Ｐゴシック" for the window,
// "MSゴシック" and "FC数字書体05" for printed worksheets. No font configuration on Debian maps
// these names, so they are mapped here to the installed IPA and Klee faces. Call once, before any
// widget or printer font is made.
void installFontSubstitutions();

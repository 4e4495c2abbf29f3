// SPDX-License-Identifier: MIT
#pragma once

// The faces the program asks for, by the names it gives them; start-up maps each to an installed
// face (see qtsupport/FontSubstitutions.h). UTF-8.
inline constexpr const char* WindowFace = "ＭＳ Ｐゴシック";  // every text of the windows
inline constexpr const char* SheetDigitFace = "FC数字書体05";  // every number on a worksheet
inline constexpr const char* SheetSignFace = "MSゴシック";     // a worksheet's signs and name field

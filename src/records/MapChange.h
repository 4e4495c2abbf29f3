// SPDX-License-Identifier: MIT
#pragma once

#include "common/Translatable.h"
#include "records/FactMap.h"

#include <array>
#include <string>

// What a drill changed in a child's 九九 map, as one line for the child under the score:
// 「にがてが 2つ へったよ」 for weak facts that are weak no more, 「できたが 3つ ふえたよ」 for facts
// learnt since, 「7×8 が にがて」 for facts that became weak (at most three named, then 「ほか 2つ」),
// in that order, one ideographic space between them; 「九九マップは そのままだよ」 when nothing
// changed. The words in the language of `words`.
std::string mapChangeLine(const std::array<FactState, FactCount>& before, const std::array<FactState, FactCount>& after,
                          const TranslatedWords& words = asWritten);

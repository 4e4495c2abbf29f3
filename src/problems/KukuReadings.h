// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// The traditional reading of a fact of 九九, as children say it and textbooks print it: UTF-8
// hiragana, the two factors run together and then the product, with 「が」 between them when the
// product has one digit (「ににんがし」) and a space instead when it has two (「さんぱ にじゅうし」).
// The sound changes of the recitation are kept (さざん, さぶろく, はっぱ, ごっく, ろっく, はっく).
// multiplicand and multiplier from 1 to 9; anything else gives an empty view. The text lives as
// long as the program.
std::string_view kukuReading(std::int32_t multiplicand, std::int32_t multiplier);

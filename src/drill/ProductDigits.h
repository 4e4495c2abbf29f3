// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A product typed digit by digit, tens first, as a child answers 「こたえをもとめる」 in the drill and
// fills a cell of 100マス: a one-digit product (0 to 9) is its own only digit, a two-digit one
// takes its tens, then its ones.

// How many digits the product (0 to 81) takes.
constexpr std::int32_t productDigitCount(std::int32_t product) { return product < 10 ? 1 : 2; }

// Whether the digits typed so far (typed: 0, 1 or 2 of them; first and second as typed) begin the
// product. No digit begins every product; a third digit begins none.
bool productDigitsBegin(std::int32_t product, std::int32_t typed, std::int32_t first, std::int32_t second);

// Whether one more digit is taken: the first always; the second only after a right first digit of
// a two-digit product; never a third. A digit not taken changes nothing.
bool productTakesDigit(std::int32_t product, std::int32_t typed, std::int32_t first, std::int32_t second);

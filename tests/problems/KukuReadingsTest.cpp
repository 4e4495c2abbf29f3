// SPDX-License-Identifier: MIT
#include "problems/KukuReadings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Word {
    std::string_view kana;
    int value;
};

// The factors as the recitation says them, sound changes included: a small っ belongs to the
// factor before it (ごっ, ろっ, はっ), a voiced or p-sound to the factor it starts (ざん, ぱ).
constexpr Word Multiplicands[]{{"いん", 1}, {"に", 2}, {"さん", 3}, {"さ", 3}, {"さぶ", 3}, {"し", 4}, {"ご", 5}, {"ごっ", 5}, {"ろく", 6}, {"ろっ", 6}, {"しち", 7}, {"はち", 8}, {"はっ", 8}, {"く", 9}};
constexpr Word Multipliers[]{{"いち", 1}, {"に", 2}, {"にん", 2}, {"さん", 3}, {"ざん", 3}, {"し", 4}, {"ご", 5}, {"ろく", 6}, {"しち", 7}, {"はち", 8}, {"は", 8}, {"ぱ", 8}, {"く", 9}};
// The digits of a product, and its tens before じゅう.
constexpr Word Digits[]{{"いち", 1}, {"に", 2}, {"さん", 3}, {"し", 4}, {"ご", 5}, {"ろく", 6}, {"しち", 7}, {"はち", 8}, {"く", 9}};

std::optional<int> digit(std::string_view text)
{
    for (const Word& w : Digits)
        if (w.kana == text)
            return w.value;
    return std::nullopt;
}

// A number from 1 to 99 in kana (「しじゅうご」, 「じゅう」, 「く」), or nothing if the text is none.
std::optional<int> readNumber(std::string_view text)
{
    constexpr std::string_view ten = "じゅう";
    const std::size_t at = text.find(ten);
    if (at == std::string_view::npos)
        return digit(text);
    const std::string_view tens = text.substr(0, at), ones = text.substr(at + ten.size());
    const std::optional<int> t = tens.empty() ? std::optional<int>(1) : digit(tens);
    const std::optional<int> o = ones.empty() ? std::optional<int>(0) : digit(ones);
    if (!t || !o || (!tens.empty() && *t == 1))
        return std::nullopt;
    return *t * 10 + *o;
}

// A small っ doubles the consonant after it, which only k, s, t and p sounds allow.
bool doublesNext(std::string_view first, std::string_view rest)
{
    constexpr std::string_view tsu = "っ";
    if (first.size() < tsu.size() || first.substr(first.size() - tsu.size()) != tsu)
        return true;
    for (std::string_view kana : {"か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "と", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ"})
        if (rest.substr(0, kana.size()) == kana)
            return true;
    return false;
}

struct Fact {
    int multiplicand, multiplier;
};

// Every way the factor part splits into a said multiplicand and a said multiplier.
std::vector<Fact> readFactors(std::string_view text)
{
    std::vector<Fact> found;
    for (const Word& a : Multiplicands)
        for (const Word& b : Multipliers)
            if (text.size() == a.kana.size() + b.kana.size() && text.substr(0, a.kana.size()) == a.kana &&
                text.substr(a.kana.size()) == b.kana && doublesNext(a.kana, b.kana))
                found.push_back({a.value, b.value});
    return found;
}

struct Reading {
    Fact fact;
    int product;
    bool withGa;  // 「が」 before the product rather than a space
};

// A reading said back: its factors, its product and what stands between them.
std::optional<Reading> readBack(std::string_view text)
{
    constexpr std::string_view ga = "が", space = " ";
    std::size_t at = text.find(space);
    const bool withGa = at == std::string_view::npos;
    if (withGa)
        at = text.rfind(ga);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::vector<Fact> facts = readFactors(text.substr(0, at));
    const std::optional<int> product = readNumber(text.substr(at + (withGa ? ga : space).size()));
    if (facts.size() != 1 || !product)
        return std::nullopt;
    return Reading{facts.front(), *product, withGa};
}

}  // namespace

// Each of the 81 readings, said back, names its own two factors and their product, with 「が」
// exactly where the product has one digit.
TEST(KukuReadings, EveryReadingSaysItsFactorsAndProduct)
{
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
            const std::string_view text = kukuReading(a, b);
            SCOPED_TRACE(std::to_string(a) + " × " + std::to_string(b) + ": " + std::string(text));
            const std::optional<Reading> said = readBack(text);
            ASSERT_TRUE(said.has_value());
            EXPECT_EQ(said->fact.multiplicand, a);
            EXPECT_EQ(said->fact.multiplier, b);
            EXPECT_EQ(said->product, a * b);
            EXPECT_EQ(said->withGa, a * b < 10);
        }
}

// The sound changes children learn by heart, and what lies outside the table.
TEST(KukuReadings, SoundChangesOfTheRecitationAndEdges)
{
    struct Case {
        int multiplicand, multiplier;
        std::string_view reading;
    };
    const Case cases[]{
        {1, 1, "いんいちがいち"},
        {2, 2, "ににんがし"},
        {3, 3, "さざんがく"},
        {3, 6, "さぶろく じゅうはち"},
        {3, 8, "さんぱ にじゅうし"},
        {4, 2, "しにがはち"},
        {5, 9, "ごっく しじゅうご"},
        {6, 9, "ろっく ごじゅうし"},
        {8, 4, "はっし さんじゅうに"},
        {8, 8, "はっぱ ろくじゅうし"},
        {8, 9, "はっく しちじゅうに"},
        {0, 5, ""},
        {5, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kukuReading(c.multiplicand, c.multiplier), c.reading) << c.multiplicand << " × " << c.multiplier;
}

// The reader itself refuses what a typo makes, so that the test above can fail.
TEST(KukuReadings, ReaderRefusesMisspeltReadings)
{
    for (std::string_view typo : {"にがし", "さんぱ にじゅ", "はっご しじゅう", "ろっに じゅうに", "しし じゅうじゅう", "くくはちじゅういち"})
        EXPECT_FALSE(readBack(typo).has_value()) << typo;
}

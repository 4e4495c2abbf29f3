// SPDX-License-Identifier: MIT
#include "records/MapChange.h"

#include <vector>

namespace {

// Compares two maps fact by fact, counts what got better, collects what became weak, and joins the
// resulting phrases into one line. Each phrase is translated first and filled in afterwards, so a
// translation may put its %1 anywhere. The two maps must come from the same child, before and
// after the drill, with the same index for the same fact.
constexpr std::size_t MostFactsNamed = 3;

// The text with %1 replaced by the number.
std::string withNumber(std::string text, std::size_t n)
{
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(n));
    return text;
}

} // namespace

std::string mapChangeLine(const std::array<FactState, FactCount>& before, const std::array<FactState, FactCount>& after,
                          const TranslatedWords& words)
{
    std::size_t weakNoMore = 0, learnt = 0;
    std::vector<std::string> newlyWeak;
    for (std::int32_t i = 0; i < FactCount; ++i) {
        const FactState was = before[static_cast<std::size_t>(i)], is = after[static_cast<std::size_t>(i)];
        // The tests are independent of each other: a fact that goes from weak to learnt counts
        // both here and as learnt.
        if (was == FactState::Weak && is != FactState::Weak)
            ++weakNoMore;
        if (was != FactState::Learnt && is == FactState::Learnt)
            ++learnt;
        // All new weak facts are collected, not just those to be named, because the rest is
        // counted from the list's size.
        if (was != FactState::Weak && is == FactState::Weak)
            newlyWeak.push_back(std::to_string(i / 9 + 1) + "×" + std::to_string(i % 9 + 1));
    }
    std::vector<std::string> parts;
    if (weakNoMore > 0)
        parts.push_back(withNumber(words(QT_TRANSLATE_NOOP("velmora", "にがてが %1つ へったよ")), weakNoMore));
    if (learnt > 0)
        parts.push_back(withNumber(words(QT_TRANSLATE_NOOP("velmora", "できたが %1つ ふえたよ")), learnt));
    if (!newlyWeak.empty()) {
        std::string facts;
        for (std::size_t n = 0; n < newlyWeak.size() && n < MostFactsNamed; ++n)
            facts += (n ? words(QT_TRANSLATE_NOOP("velmora", "、")) : std::string()) + newlyWeak[n];
        // With five new weak facts, three are named and 5 - 3 gives 「ほか 2つ」.
        if (newlyWeak.size() > MostFactsNamed)
            facts += withNumber(words(QT_TRANSLATE_NOOP("velmora", " ほか %1つ")), newlyWeak.size() - MostFactsNamed);
        std::string line = words(QT_TRANSLATE_NOOP("velmora", "%1 が にがて"));
        if (const std::size_t at = line.find("%1"); at != std::string::npos)
            line.replace(at, 2, facts);
        parts.push_back(line);
    }
    // A fact that only went from never seen to not sure adds no phrase, so such a drill ends here
    // too.
    if (parts.empty())
        return words(QT_TRANSLATE_NOOP("velmora", "九九マップは そのままだよ"));
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "\u3000") + part;
    return joined;
}

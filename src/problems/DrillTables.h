// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// The 段 a drill draws its facts from: some of the tables 1 to 9, or ぜんぶ (all nine, the
// default). Choosing no table at all is ぜんぶ, so a drill always has facts to draw.
class DrillTables {
public:
    // ぜんぶ.
    DrillTables() = default;

    static DrillTables of(std::initializer_list<std::int32_t> tables)
    {
        DrillTables chosen;
        for (std::int32_t t : tables)
            chosen = chosen.with(t, true);
        return chosen;
    }

    // The tables as bits 1 to 9 (bit t for table t), 0 for ぜんぶ; bits outside 1 to 9 are dropped.
    static DrillTables fromBits(std::uint32_t bits)
    {
        DrillTables chosen;
        chosen.bits_ = bits & AllBits;
        return chosen;
    }
    std::uint32_t bits() const { return bits_; }

    bool isAll() const { return bits_ == 0; }
    // True for every table 1 to 9 under ぜんぶ; false for anything outside 1 to 9.
    bool has(std::int32_t table) const
    {
        return table >= 1 && table <= 9 && (isAll() || (bits_ & (1u << table)) != 0);
    }
    // Table 1 to 9 added or taken away; taking away the last chosen table gives ぜんぶ.
    DrillTables with(std::int32_t table, bool chosen) const
    {
        DrillTables next = *this;
        if (table < 1 || table > 9)
            return next;
        if (chosen)
            next.bits_ |= 1u << table;
        else
            next.bits_ &= ~(1u << table);
        return next;
    }
    // The tables in rising order: 1 to 9 under ぜんぶ.
    std::vector<std::int32_t> tables() const
    {
        std::vector<std::int32_t> out;
        for (std::int32_t t = 1; t <= 9; ++t)
            if (has(t))
                out.push_back(t);
        return out;
    }

    bool operator==(const DrillTables&) const = default;

private:
    static constexpr std::uint32_t AllBits = 0x3FEu;  // bits 1 to 9
    std::uint32_t bits_ = 0;
};

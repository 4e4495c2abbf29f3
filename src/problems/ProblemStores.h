// SPDX-License-Identifier: MIT
#pragma once

#include "problems/Problem.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The two stores of problems and their one shared counter, for the whole run of the program.
// Slots are numbered from 1. Everything is zero at start.
struct ProblemStores {
    static constexpr std::int32_t ProblemSlots = 500;
    static constexpr std::int32_t HardSlots = 100;

    // How many problems the last generator produced. ProblemStore's generators set it to the
    // size of their set; BuildHardSet sets it to 100 for HardStore.
    std::int32_t ProblemCount = 0;

    // Slot 1 to 500 of the main store. Throws std::out_of_range outside that range.
    Problem& ProblemStore(std::int32_t slot) { return problemSlots_[indexOf(slot, ProblemSlots, "ProblemStore")]; }
    const Problem& ProblemStore(std::int32_t slot) const { return problemSlots_[indexOf(slot, ProblemSlots, "ProblemStore")]; }

    // Slot 1 to 100 of the hard division store. Throws std::out_of_range outside that range.
    Problem& HardStore(std::int32_t slot) { return hardSlots_[indexOf(slot, HardSlots, "HardStore")]; }
    const Problem& HardStore(std::int32_t slot) const { return hardSlots_[indexOf(slot, HardSlots, "HardStore")]; }

private:
    [[noreturn]] static void throwBadSlot(const char* store, std::int32_t slot);

    static std::size_t indexOf(std::int32_t slot, std::int32_t slotCount, const char* store)
    {
        if (slot < 1 || slot > slotCount)
            throwBadSlot(store, slot);
        return static_cast<std::size_t>(slot - 1);
    }

    std::array<Problem, ProblemSlots> problemSlots_{};
    std::array<Problem, HardSlots> hardSlots_{};
};

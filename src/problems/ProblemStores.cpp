// SPDX-License-Identifier: MIT
#include "problems/ProblemStores.h"

#include <stdexcept>
#include <string>

// Both stores' bounds checks end here; the message names store and slot.
void ProblemStores::throwBadSlot(const char* store, std::int32_t slot)
{
    throw std::out_of_range(std::string(store) + " has no slot " + std::to_string(slot));
}

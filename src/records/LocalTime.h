// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

// A moment of the record (milliseconds since 1970, UTC) as the child's local calendar and clock
// read it, in whole seconds rounded down (also before 1970); nothing where the system cannot say.
inline std::optional<std::tm> localTimeOf(std::int64_t milliseconds)
{
    std::int64_t seconds = milliseconds / 1000;
    if (milliseconds % 1000 < 0)
        --seconds;
    const auto when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!::localtime_r(&when, &local))
        return std::nullopt;
    return local;
}

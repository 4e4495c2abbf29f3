// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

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

// The moment as the record's CSV writes it, in local time: "2026-12-15 09:30:05"; empty where the
// system cannot say.
inline std::string localDateTime(std::int64_t milliseconds)
{
    const std::optional<std::tm> local = localTimeOf(milliseconds);
    if (!local)
        return {};
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &*local));
}

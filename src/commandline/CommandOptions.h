// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The worksheet command's options, each once; the table in CommandOptions.cpp has a row for each,
// in this order: its name, its value's name and what --help says of it.
enum class CommandOption {
    Worksheet,
    Tables,
    Order,
    Blank,
    Paper,
    Answers,
    NoName,
    Output,
    Printer,
    Seed,
    Sheets,
    Child,
    Class,
    Names,
    ExportRecord,
    Help,
    Version,
};
inline constexpr std::size_t CommandOptionCount = static_cast<std::size_t>(CommandOption::Version) + 1;

// What the arguments gave for each option: its value, an empty one for a switch; nothing for an
// option not given.
class GivenOptions {
public:
    bool has(CommandOption option) const { return given(option).has_value(); }
    // The option's value; empty when it was not given.
    const std::string& operator[](CommandOption option) const
    {
        static const std::string none;
        return given(option) ? *given(option) : none;
    }
    void set(CommandOption option, std::string value) { values_[static_cast<std::size_t>(option)] = std::move(value); }

private:
    const std::optional<std::string>& given(CommandOption option) const { return values_[static_cast<std::size_t>(option)]; }

    std::array<std::optional<std::string>, CommandOptionCount> values_;
};

// Reads "--name value" and "--name=value", each option at most once, a switch without a value.
// False, with error set in English (said in the user's language where it is shown), for anything
// else.
bool readOptions(const std::vector<std::string>& arguments, GivenOptions& given, std::string& error);

// The presets a choice of tables goes with: "times-tables, exact-division, hundred-grid".
std::string presetsWithTables();

// The usage: the worksheet's line and the record's export's, in the user's language.
std::string usage();
// The help: the usage line, the presets and the options, in the user's language.
void printHelp(std::ostream& out);

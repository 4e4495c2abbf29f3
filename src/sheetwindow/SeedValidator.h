// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

#include <cstdint>
#include <optional>

// The problem number takes exactly what the command line's --seed takes: a whole number from 0 to
// 4294967295 in decimal digits. A keystroke that would leave that range is refused, so the field
// never shows a number that the sheet does not use.
class SeedValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return seedOf(input) ? Acceptable : Invalid;
    }

    static std::optional<std::uint32_t> seedOf(const QString& text)
    {
        if (text.isEmpty() || text.size() > 10)
            return std::nullopt;
        for (const QChar c : text)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        const qulonglong value = text.toULongLong();
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
        return static_cast<std::uint32_t>(value);
    }
};

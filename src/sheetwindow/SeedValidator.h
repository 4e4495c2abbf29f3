// SPDX-License-Identifier: MIT
#pragma once

#include "worksheets/SheetJob.h"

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
        return seedOf(input.toStdString()) ? Acceptable : Invalid;
    }
};

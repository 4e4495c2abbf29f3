// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

// The program keeps its texts in UTF-8; Qt wants them as QString.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>
#include <type_traits>

// The program keeps its texts in UTF-8; Qt wants them as QString.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A message in the user's language: the English text looked up in the program's translations
// (context "velmora"; mark it QT_TRANSLATE_NOOP("velmora", …) where it is written), with %1, %2 …
// filled in all at once. UTF-8.
template <typename... Texts>
std::string say(const char* english, const Texts&... texts)
{
    const auto asText = [](const auto& t) {
        if constexpr (std::is_convertible_v<decltype(t), std::string_view>)
            return qText(t);
        else
            return QString(t);
    };
    const QString message = QCoreApplication::translate("velmora", english);
    if constexpr (sizeof...(texts) == 0)
        return message.toStdString();
    else
        return message.arg(asText(texts)...).toStdString();
}

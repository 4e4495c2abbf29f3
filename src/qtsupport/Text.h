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

// A text a person reads, in the user's language: the text as written (UTF-8) looked up in the
// program's translations (context "velmora"; mark it QT_TRANSLATE_NOOP("velmora", …) where it is
// written); a text with no translation, a number say, stays as it is.
inline QString translatedText(std::string_view text)
{
    return QCoreApplication::translate("velmora", std::string(text).c_str());
}

// The same, as UTF-8 again: a word for a sheet or a title.
inline std::string translatedWord(const char* text) { return translatedText(text).toStdString(); }

// A name as it may be shown in a message: control characters (a newline, an escape that a
// terminal would obey, and their eight-bit kin) are written as \xNN; other bytes stay.
inline std::string shown(std::string_view name)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    const auto escape = [&out](unsigned char b) { out += std::string("\\x") + hex[b >> 4] + hex[b & 15]; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (b < 0x20 || b == 0x7f) {
            escape(b);
        } else if (b == 0xc2 && next >= 0x80 && next <= 0x9f) {
            escape(b);
            escape(next);
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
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

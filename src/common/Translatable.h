// SPDX-License-Identifier: MIT
#pragma once

// Marks a text that a person reads for the program's translations, spelled as the toolkit and
// its catalogue tools spell it; the windows, the sheets' canvas and the command line look the
// text up in the catalogue of the user's language under the context named. The layers without
// a toolkit include this and keep the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

#include <functional>
#include <string>

// How texts written in the sources reach the language they are shown in: a text as written (UTF-8,
// marked for translation) in, its words out. The layers without a toolkit take one from their
// callers, and keep the text as it is unless given one.
using TranslatedWords = std::function<std::string(const char* text)>;
inline std::string asWritten(const char* text) { return text; }

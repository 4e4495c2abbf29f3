// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Why a printer or a job waits, as the print service says it (its state reasons, such as
// "media-empty-error,paused", or a message such as "Paused"), in the user's language: each common
// reason in words, any other reason or message as it is. UTF-8.
std::string printerReasonsText(const std::string& why);

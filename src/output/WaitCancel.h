// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

// Set by a window whose user gave up waiting: a wait for a folder's lock ends at once (ECANCELED),
// and a print stops watching its job and sends no further one. The window sets it back before
// its next wait.
inline std::atomic<bool> waitsCancelled{false};

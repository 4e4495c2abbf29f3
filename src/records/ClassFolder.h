// SPDX-License-Identifier: MIT
#pragma once

#include "records/ClassRecord.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The largest pupil's file read: two years of daily practice are about 10 MB.
inline constexpr std::int64_t MostPupilFileBytes = 64 * 1024 * 1024;
// The most files looked at in one folder and the folders under it.
inline constexpr std::int32_t MostClassFiles = 20000;
// How deep under the folder files are looked for (a class's folder in a school's folder).
inline constexpr std::int32_t DeepestClassFolder = 4;

// A class's folder read: the pupils and the files passed over.
struct ClassFolder {
    std::vector<PupilSummary> pupils;
    std::vector<SkippedFile> skipped;
    bool cancelled = false;  // stopped by `cancel`: what was read so far
    std::string error;       // the folder itself cannot be read (one line, as SkippedFile's reason)
};

// Reads the pupils' files (*.csv) in `folder` and the folders under it (to DeepestClassFolder),
// in the order of their paths. Only regular files are opened, without waiting (a named pipe is
// passed over, never opened for reading); symbolic links to files are followed, links to folders
// are not (no loop); a file over MostPupilFileBytes, an unreadable one and every file past
// MostClassFiles is skipped with its line; other files (not *.csv) are skipped as "not a pupil's
// record". Nothing is ever written in the folder. `progress(done, total)` is called after each
// file; `cancel` is looked at before each file. `words` as ClassGathering takes them.
ClassFolder readClassFolder(const std::string& folder, const TranslatedWords& words = asWritten,
                            const std::function<void(std::int32_t, std::int32_t)>& progress = {},
                            const std::atomic<bool>* cancel = nullptr);

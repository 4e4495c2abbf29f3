// SPDX-License-Identifier: MIT
#include "records/ClassFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Walks a class's folder, sorts what it meets into files to read and entries passed over with a
// reason, then reads the files one after another and hands their texts to a ClassGathering. The
// walk is finished before the first file is opened, so the number of files is fixed when progress
// is first told. A file that cannot be opened or read becomes a skip and the work goes on; a path
// that is no folder ends it at once with an error.
struct Found {
    std::vector<std::string> files;       // the pupils' files to read, in the order of their paths
    std::vector<SkippedFile> passedOver;  // what was seen and not taken
};

bool isCsv(const fs::path& path)
{
    std::string extension = path.extension().string();
    // The extension is compared in lower case, so "ANNA.CSV" counts too. std::tolower must be
    // given an unsigned char: a negative char from a non-ASCII name would be undefined behaviour.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

// Walks the folder without following links to folders, so that a link loop ends the walk.
void look(const fs::path& folder, std::int32_t depth, Found& found, std::int32_t& seen)
{
    std::error_code error;
    fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
    if (error) {
        found.passedOver.push_back({folder.string(), QT_TRANSLATE_NOOP("velmora", "this folder cannot be read"), 0});
        return;
    }
    std::vector<fs::directory_entry> sorted;
    for (; entries != fs::directory_iterator() && !error; entries.increment(error))
        sorted.push_back(*entries);
    // A directory is listed in no fixed order; sorting makes the reading order, and which entries
    // fall past the limit, the same from run to run.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : sorted) {
        const std::string path = entry.path().string();
        // `seen` is shared by the whole recursion and counts folders and other files too, not just
        // CSVs. Past the limit, entries are still listed as skipped, but folders are no longer
        // entered.
        if (++seen > MostClassFiles) {
            found.passedOver.push_back({path, QT_TRANSLATE_NOOP("velmora", "more files than a class folder is read for"), 0});
            continue;
        }
        std::error_code kindError;
        const bool link = entry.is_symlink(kindError);
        const fs::file_status status = entry.status(kindError);  // through a link to what it names
        // kindError now holds the outcome of status(), which follows the link, not that of
        // is_symlink().
        if (link && kindError) {
            found.passedOver.push_back({path, QT_TRANSLATE_NOOP("velmora", "a link that leads nowhere or round in a loop"), 0});
            continue;
        }
        if (fs::is_directory(status)) {
            if (link)
                found.passedOver.push_back({path, QT_TRANSLATE_NOOP("velmora", "a link to a folder is not followed"), 0});
            else if (depth >= DeepestClassFolder)
                found.passedOver.push_back({path, QT_TRANSLATE_NOOP("velmora", "a folder too deep in the class folder"), 0});
            else
                look(entry.path(), depth + 1, found, seen);
            continue;
        }
        if (!isCsv(entry.path()))
            found.passedOver.push_back({path, QT_TRANSLATE_NOOP("velmora", "this is not a pupil's record (not a .csv file)"), 0});
        else
            found.files.push_back(path);
    }
}

// The file's text; a reason when it is not read. Opened without waiting, so that a named pipe or
// a device under a .csv name is seen for what it is rather than read from.
const char* readText(const std::string& path, std::string& text)
{
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile; O_NOCTTY keeps a terminal
    // opened here from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ELOOP ? QT_TRANSLATE_NOOP("velmora", "a link that leads nowhere or round in a loop")
                              : QT_TRANSLATE_NOOP("velmora", "this file cannot be read");
    struct stat about {};
    const char* fault = nullptr;
    // Asked of the open descriptor, not of the path, so the kind and size belong to the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &about) != 0)
        fault = QT_TRANSLATE_NOOP("velmora", "this file cannot be read");
    else if (!S_ISREG(about.st_mode))
        fault = QT_TRANSLATE_NOOP("velmora", "this is not a regular file");
    else if (about.st_size > MostPupilFileBytes)
        fault = QT_TRANSLATE_NOOP("velmora", "this file is larger than a pupil's record can be (64 MiB)");
    if (!fault) {
        text.resize(static_cast<std::size_t>(about.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            // read() may give fewer bytes than asked for, so `done` moves on until the size from
            // fstat is reached; bytes added to the file since then are not read.
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                fault = QT_TRANSLATE_NOOP("velmora", "this file cannot be read");
                break;
            }
            if (got == 0)
                break;  // shorter than it was a moment ago: what is there is read
            done += static_cast<std::size_t>(got);
        }
        text.resize(done);
    }
    ::close(fd);
    // Null means the text was read. After a fault `text` may hold part of the file or what an
    // earlier call left there.
    return fault;
}

}  // namespace

ClassFolder readClassFolder(const std::string& folder, const TranslatedWords& words,
                            const std::function<void(std::int32_t, std::int32_t)>& progress, const std::atomic<bool>* cancel)
{
    ClassFolder result;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        result.error = fs::exists(folder, error) ? QT_TRANSLATE_NOOP("velmora", "this is not a folder")
                                                 : QT_TRANSLATE_NOOP("velmora", "this folder does not exist");
        return result;
    }
    Found found;
    std::int32_t seen = 0;
    // The folder itself is depth 1, and a subfolder is entered while the depth is below
    // DeepestClassFolder: with 4, three levels of folders under it are read.
    look(folder, 1, found, seen);
    ClassGathering gathering(words);
    for (const SkippedFile& passed : found.passedOver)
        gathering.skip(passed.file, passed.reason.c_str());
    const auto total = static_cast<std::int32_t>(found.files.size());
    // One buffer for all the files, so that its memory is used again from file to file.
    std::string text;
    for (std::int32_t done = 0; done < total; ++done) {
        // Files not reached when cancelled are not listed as skipped; the pupils gathered so far
        // are still returned.
        if (cancel && cancel->load()) {
            result.cancelled = true;
            break;
        }
        const std::string& path = found.files[static_cast<std::size_t>(done)];
        // add() notes its own refusals among the skipped files, so its result is not needed here.
        if (const char* fault = readText(path, text))
            gathering.skip(path, fault);
        else
            gathering.add(path, text);
        if (progress)
            progress(done + 1, total);
    }
    result.pupils = gathering.pupils();
    result.skipped = gathering.skipped();
    // The walk's skips were noted before those of the reading; sorting by file brings the two
    // together.
    std::stable_sort(result.skipped.begin(), result.skipped.end(), [](const SkippedFile& a, const SkippedFile& b) { return a.file < b.file; });
    return result;
}

/*
 * Keeps the logs of past runs as numbered files in one folder, with the file names as the only
 * index: entries are found by listing the folder, and a new one takes the number past the highest
 * found. An entry is a log and perhaps a scratch file of the same number; only the log makes it
 * show up in the listing, so the order in which the two are moved or deleted matters. Reading
 * starts at the rename log and goes on through the entries, latest first.
 */
#include "batch/run_history.h"

#include <algorithm>
#include <ctime>

#include "batch/case_steps.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kEntrySuffix = u".ini";
constexpr std::u16string_view kScratchSuffix = u".und.ini";

// The entry a name in the folder is: digits as "%d" writes them, then ".ini".
std::optional<int> entryOf(std::u16string_view name) {
    if (!name.ends_with(kEntrySuffix)) {
        return std::nullopt;
    }
    const std::u16string_view digits = name.substr(0, name.size() - kEntrySuffix.size());
    // Nine digits at most keep the number, and the one after it, within a 32-bit int. A leading
    // zero is refused because historyLog would build a different name from the number: "007.ini"
    // would be looked for as "7.ini". A scratch file such as "12.und.ini" also ends in ".ini", but
    // "12.und" fails the digit test.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == u'0') ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    return profileNumber(digits);
}

// Leaves both files alone when the target is taken, and does not tell the caller of a rename that
// fails.
void moveIfThere(const std::u16string& from, const std::u16string& to) {
    if (fileExists(from) && !fileExists(to)) {
        static_cast<void>(renameFile(from, to));
    }
}

}  // namespace

std::u16string historyLog(const ProgramFiles& files, int entry) {
    return childPath(files.history, decimalName(entry) + std::u16string(kEntrySuffix));
}

std::u16string historyScratch(const ProgramFiles& files, int entry) {
    return childPath(files.history, decimalName(entry) + std::u16string(kScratchSuffix));
}

std::vector<int> historyEntries(const ProgramFiles& files) {
    std::vector<int> entries;
    if (pathKind(files.history) != PathKind::Folder) {
        return entries;
    }
    static_cast<void>(forEachEntry(files.history, [&](FolderEntry entry) {
        if (const std::optional<int> number = entryOf(entry.name)) {
            entries.push_back(*number);
        }
    }));
    // nextHistoryEntry, dropOldRuns and readPastRuns rely on this descending order: the front is
    // the highest number, the tail the oldest runs.
    std::sort(entries.begin(), entries.end(), std::greater<>());
    return entries;
}

// Gaps are not filled: with entries 12, 11 and 3 the next is 13, so a higher number still means a
// later run.
int nextHistoryEntry(const ProgramFiles& files) {
    const std::vector<int> entries = historyEntries(files);
    return entries.empty() ? 1 : entries.front() + 1;
}

std::optional<FileProblem> prepareHistory(const ProgramFiles& files) {
    if (const SystemError error = makeFolder(files.history)) {
        return FileProblem{files.history, error};
    }
    // A rename into the folder needs room in it, which a file written there proves.
    const std::u16string probe = childPath(files.history, u"writable.tmp");
    SystemError error;
    std::optional<AppendFile> file = AppendFile::createFresh(probe, &error);
    if (!file || !file->append("ok\n")) {
        // Read before the file is closed and deleted, since either may change the last system
        // error. An error that createFresh reported takes precedence.
        error = error ? error : lastSystemError();
        file.reset();
        [[maybe_unused]] const bool gone = deleteFile(probe);
        return FileProblem{probe, error};
    }
    file.reset();
    [[maybe_unused]] const bool gone = deleteFile(probe);
    return std::nullopt;
}

bool moveIntoHistory(const ProgramFiles& files, int entry) {
    // The scratch file first: once the log is gone, nothing says where it belonged.
    moveIfThere(files.undoScratch, historyScratch(files, entry));
    // The log alone decides the result; a scratch file that stayed behind does not make it false.
    return renameFile(files.renameLog, historyLog(files, entry)).error == RenameError::None;
}

void moveOutOfHistory(const ProgramFiles& files, int entry) {
    moveIfThere(historyLog(files, entry), files.renameLog);
    moveIfThere(historyScratch(files, entry), files.undoScratch);
}

void dropOldRuns(const ProgramFiles& files) {
    const std::vector<int> entries = historyEntries(files);
    // The rename log counts as one of the 100 runs, so indexes 0 to 98 stay: with 101 entries, the
    // two at 99 and 100 go.
    for (std::size_t i = kKeptRuns - 1; i < entries.size(); ++i) {
        // The scratch file goes before its log: once the log is gone the number is no longer
        // listed, and no later call would find what was left of it.
        [[maybe_unused]] const bool scratch = deleteFile(historyScratch(files, entries[i]));
        [[maybe_unused]] const bool log = deleteFile(historyLog(files, entries[i]));
    }
}

std::u16string currentRunTime() {
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    // The time is UTC. Should gmtime give null, the zeroed buffer yields an empty string.
    if (const std::tm* utc = std::gmtime(&now)) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", utc);
    }
    return toUtf16(text);
}

std::vector<PastRun> readPastRuns(const ProgramFiles& files) {
    std::vector<PastRun> runs;
    const auto add = [&](std::optional<int> entry, const std::u16string& log,
                         const std::u16string& scratch) {
        const RenameLog read = readRenameLog(log);
        // The number is the place in the list, not the entry's own: a rename log with entries 12
        // and 11 gives runs 1, 2 and 3, but without a rename log entry 12 is run 1.
        PastRun run{.number = static_cast<int>(runs.size()) + 1,
                    .entry = entry,
                    .log = log,
                    .status = read.status,
                    .error = read.error,
                    .description = read.run,
                    .renamed = static_cast<int>(recordsByFile(read.records).size()),
                    .undone = read.direction == LogDirection::Back,
                    .undoCutShort = fileExists(scratch)};
        runs.push_back(std::move(run));
    };
    if (fileExists(files.renameLog)) {
        add(std::nullopt, files.renameLog, files.undoScratch);
    }
    for (const int entry : historyEntries(files)) {
        add(entry, historyLog(files, entry), historyScratch(files, entry));
    }
    return runs;
}

}  // namespace yolt

#include "batch/killed_run.h"

#include <initializer_list>
#include <span>

#include "batch/case_steps.h"
#include "batch/log_file.h"
#include "batch/rename_log.h"
#include "batch/run_history.h"
#include "platform/files.h"
#include "platform/path_parts.h"

namespace yolt {
namespace {

bool cutShort(std::span<const RenameRecord> records) {
    for (const RenameRecord& record : records) {
        if (record.oldPath.empty() || record.newPath.empty() ||
            record.oldPath.find(u'\0') != std::u16string::npos ||
            record.newPath.find(u'\0') != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

// Whether the file of `records` has left its old name: under its new name, its temporary one,
// or two names at once.
bool begun(Disk& disk, std::span<const RenameRecord> records) {
    const std::u16string& oldPath = records.front().oldPath;
    const std::u16string& newPath = records.back().newPath;
    if (records.size() == 2) {
        // Under its temporary name, or under its new one alone: where names keep their case, the
        // old and the new can be two names of the file from before the run (hard links).
        return disk.nameStands(records.front().newPath) ||
               (disk.nameStands(newPath) && !disk.nameStands(oldPath));
    }
    return disk.nameStands(newPath) &&
           (!disk.nameStands(oldPath) || twoNamesOfOneFile(disk, oldPath, newPath));
}

// In place of the rename log: its records [0, kept), then `next` when given, without a count.
// False when it could not be written.
bool rewriteLog(const ProgramFiles& files, const RenameLog& log, std::size_t kept,
                const RenameRecord* next) {
    const std::vector<RenameRecord>& records = log.records;
    std::string bytes = log.run ? LogFile::runSection(*log.run) : std::string();
    int index = 0;
    for (std::size_t i = 0; i < kept; ++i, ++index) {
        LogFile::appendRecord(bytes, index, records[i].oldPath, records[i].newPath);
    }
    if (next != nullptr) {
        LogFile::appendRecord(bytes, index, next->oldPath, next->newPath);
    }
    return LogFile::replace(files.renameLog, bytes).has_value();
}

bool addCount(const ProgramFiles& files, int count) {
    std::optional<LogFile> log = LogFile::open(files.renameLog);
    return log && log->add(LogFile::countSection(count, LogDirection::Forward));
}

// The file is under `temporary`, the new name of record `kept - 1`, the last rename made: it goes
// to the first of `names` it can take, each written ahead in the log.
void leaveTemporary(const ProgramFiles& files, Disk& disk, const RenameLog& log, std::size_t kept,
                    const std::u16string& temporary,
                    std::initializer_list<const std::u16string*> names) {
    for (const std::u16string* name : names) {
        const RenameRecord next{temporary, *name};
        if (!rewriteLog(files, log, kept, &next)) {
            return;  // as it was: the undo still puts it back
        }
        if (disk.rename(temporary, *name).failure == Failure::None) {
            static_cast<void>(addCount(files, static_cast<int>(kept) + 1));
            return;
        }
    }
    // Where it is, which the log says: the undo puts it back.
    if (rewriteLog(files, log, kept, nullptr)) {
        static_cast<void>(addCount(files, static_cast<int>(kept)));
    }
}

}  // namespace

std::optional<FileProblem> settlePendingLog(const ProgramFiles& files, Disk& disk) {
    if (!fileExists(files.pendingLog)) {
        return std::nullopt;
    }
    const RenameLog pending = readRenameLog(files.pendingLog);
    if (pending.status == RenameLog::Status::Unreadable) {
        return FileProblem{files.pendingLog, pending.error};
    }
    // The run renames in the order of its records, so its first file was renamed if any was.
    bool made = false;
    if (!pending.records.empty()) {
        const FileRecords first = recordsByFile(pending.records).front();
        const std::span<const RenameRecord> records(pending.records.data(), first.count);
        made = !cutShort(records) && begun(disk, records);
    }
    // The entry of the history the replaced log takes, named when the run began.
    const int entry = pending.run && pending.run->replaces ? *pending.run->replaces : 0;
    if (made) {
        // The run was killed before the previous log went into the history, or as it went.
        if (fileExists(files.renameLog)) {
            const int into = entry > 0 && !fileExists(historyLog(files, entry))
                                 ? entry
                                 : nextHistoryEntry(files);
            if (std::optional<FileProblem> problem = prepareHistory(files)) {
                return problem;
            }
            if (!moveIntoHistory(files, into)) {
                return FileProblem{historyLog(files, into), lastSystemError()};
            }
        } else {
            [[maybe_unused]] const bool gone = deleteFile(files.undoScratch);  // usually absent
        }
        if (!replaceFile(files.pendingLog, files.renameLog)) {
            return FileProblem{files.renameLog, lastSystemError()};
        }
        dropOldRuns(files);
        return std::nullopt;
    }
    // Nothing the run did stands: a log it moved into the history comes back first, while the
    // run's log still says which it was.
    if (entry > 0) {
        moveOutOfHistory(files, entry);
    }
    if (!deleteFile(files.pendingLog)) {
        return FileProblem{files.pendingLog, lastSystemError()};
    }
    return std::nullopt;
}

void settleUnfinishedLog(const ProgramFiles& files, Disk& disk) {
    // Most logs are whole: their records are not kept in memory only to find that out.
    const RenameLog whole = readRenameLog(files.renameLog, false);
    if (whole.status != RenameLog::Status::Read || whole.finished) {
        return;
    }
    const RenameLog log = readRenameLog(files.renameLog);
    if (log.status != RenameLog::Status::Read) {
        return;
    }
    const std::vector<FileRecords> byFile = recordsByFile(log.records);
    // From the end: files never renamed, up to the one the kill fell on.
    for (auto file = byFile.rbegin(); file != byFile.rend(); ++file) {
        const std::span<const RenameRecord> records(log.records.data() + file->first, file->count);
        if (cutShort(records)) {
            continue;
        }
        const std::u16string& oldPath = records.front().oldPath;
        const std::u16string& newPath = records.back().newPath;
        if (records.size() == 1) {
            if (twoNamesOfOneFile(disk, oldPath, newPath)) {
                static_cast<void>(disk.finishRename(oldPath, newPath));
                return;
            }
            if (disk.nameStands(oldPath)) {
                continue;  // never renamed
            }
            // The first step of a case change, whose second was never written.
            if (folderPart(oldPath) == folderPart(newPath) &&
                isTemporaryName(namePart(newPath), namePart(oldPath)) && disk.nameStands(newPath)) {
                leaveTemporary(files, disk, log, file->first + 1, newPath, {&oldPath});
            }
            return;
        }
        const std::u16string& temporary = records.front().newPath;
        // The second step can leave two names only where names ignore case: where they do not,
        // the new name was a name of the file before the run (a hard link).
        if (twoNamesOfOneFile(disk, temporary, newPath) &&
            ignoresLetterCase(disk, newPath).value_or(false)) {
            static_cast<void>(disk.finishRename(temporary, newPath));
            return;
        }
        if (twoNamesOfOneFile(disk, oldPath, temporary) &&
            disk.finishRename(oldPath, temporary).failure != Failure::None) {
            return;
        }
        if (disk.nameStands(temporary)) {
            leaveTemporary(files, disk, log, file->first + 1, temporary, {&newPath, &oldPath});
            return;
        }
        if (disk.nameStands(oldPath)) {
            continue;  // never renamed (or put back where it was)
        }
        return;
    }
}

}  // namespace yolt

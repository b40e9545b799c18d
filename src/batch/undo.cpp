#include "batch/undo.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "batch/case_steps.h"
#include "batch/error_log.h"
#include "batch/killed_run.h"
#include "batch/log_file.h"
#include "batch/own_files.h"
#include "batch/real_disk.h"
#include "batch/rename_log.h"
#include "platform/files.h"

namespace yolt {
namespace {

bool holdsNul(std::u16string_view path) {
    return path.find(u'\0') != std::u16string_view::npos;
}

UndoDirection directionOf(LogDirection direction) {
    switch (direction) {
        case LogDirection::Forward:
            return UndoDirection::Undo;
        case LogDirection::Back:
            return UndoDirection::Redo;
        case LogDirection::Unknown:
            break;
    }
    return UndoDirection::Unknown;
}

// A log that does not say is taken for a run's.
LogDirection reversed(LogDirection direction) {
    return direction == LogDirection::Back ? LogDirection::Forward : LogDirection::Back;
}

// What became of one file: its outcome, or nothing at all to undo.
using Reverted = std::optional<FileOutcome>;

class Undo {
  public:
    Undo(const UndoRequest& request, Disk& disk, RunResult& result)
        : files_(request.files), request_(request), disk_(disk), result_(result) {}

    void run() {
        // The error log is this undo's, whatever becomes of it.
        [[maybe_unused]] const bool removed = deleteFile(files_.errorLog);  // often there is none
        if (const std::optional<FileProblem> problem = settlePendingLog(files_, disk_)) {
            return refuse(RunResult::Refusal::LogUnreadable, *problem);
        }
        RenameLog log = readRenameLog(files_.renameLog);
        switch (log.status) {
            case RenameLog::Status::Read:
                break;
            case RenameLog::Status::Missing:
                result_.refusal = RunResult::Refusal::NothingToUndo;
                return;
            // Kept as it is: it may be read once the trouble is mended.
            case RenameLog::Status::Unreadable:
                return refuse(RunResult::Refusal::LogUnreadable, {files_.renameLog, log.error});
            case RenameLog::Status::Damaged:
                return refuse(RunResult::Refusal::LogDamaged, {files_.renameLog, {}});
        }
        result_.missingRecords = log.missing;
        result_.direction = directionOf(log.direction);
        // The scratch file outlives only an undo that was cut short, whose files may be back.
        resuming_ = fileExists(files_.undoScratch);
        unfinished_ = !log.finished;
        own_ = OwnFiles(files_, disk_);
        // Made before the first rename, so that an undo cut short leaves it behind; without it
        // the undo could not be redone, so it does not start.
        SystemError error;
        scratch_ = LogFile::create(files_.undoScratch, &error);
        if (!scratch_) {
            return refuse(RunResult::Refusal::NoScratch, {files_.undoScratch, error});
        }
        ErrorLog errors(files_.errorLog);
        const std::vector<FileRecords> byFile = recordsByFile(log.records);
        result_.outcomes.reserve(byFile.size());
        // Last file first: where one file took the name another had just given up, the other
        // can only have it back once the first has given it up again.
        for (auto file = byFile.rbegin(); file != byFile.rend(); ++file) {
            if (request_.stopRequested && request_.stopRequested()) {
                result_.interrupted = true;
                result_.notReached = static_cast<int>(byFile.rend() - file);
                break;
            }
            const std::span<RenameRecord> records(log.records.data() + file->first, file->count);
            Reverted outcome = records.size() == 1 ? revert(records[0]) : revertCaseChange(records);
            if (!outcome) {
                continue;
            }
            if (outcome->renamed()) {
                ++result_.renamed;
            } else {
                ++result_.failed;
                static_cast<void>(errors.add(*outcome));
            }
            result_.outcomes.push_back(std::move(*outcome));
            if (reversal_.size() >= kChunk) {
                writeReversal();
            }
        }
        finish(log.direction);
    }

  private:
    void refuse(RunResult::Refusal refusal, FileProblem problem) {
        result_.refusal = refusal;
        result_.problem = std::move(problem);
    }

    // The files on disk are asked where a file is: an undo was cut short, so a file may be back
    // already, or the run was, so a rename may never have happened.
    bool checking() const { return resuming_ || unfinished_; }

    // One file's rename, from the name the run gave (`record.newPath`) back to the one it had.
    Reverted revert(RenameRecord& record) {
        FileOutcome outcome{
            std::move(record.newPath), std::move(record.oldPath), Failure::None, {}};
        // A kill in the middle of writing a record leaves it without its last key.
        const bool cutShort = outcome.path.empty() || outcome.newPath.empty();
        if (unfinished_ && cutShort && !holdsNul(outcome.path) && !holdsNul(outcome.newPath)) {
            return std::nullopt;
        }
        outcome.failure = refusal({&outcome.path, &outcome.newPath});
        if (outcome.failure != Failure::None) {
            beforeKill_ = false;
            return outcome;
        }
        if (checking()) {
            if (beforeKill_ && twoNamesOfOneFile(disk_, outcome.path, outcome.newPath)) {
                beforeKill_ = false;
                // A rename by link and removal cut short: it is finished as the undo's own.
                setStatus(outcome, disk_.finishRename(outcome.path, outcome.newPath));
                noteReverted(outcome);
                return outcome;
            }
            if (disk_.exists(outcome.newPath)) {
                if (!disk_.exists(outcome.path)) {
                    // Under its original name: put back by the undo that was cut short, or never
                    // renamed by the run that was.
                    if (!resuming_) {
                        return std::nullopt;
                    }
                    noteReverted(outcome);
                    return outcome;
                }
                // Both names are taken: a rename of the run cut short that never happened (its
                // target was there before), or a name taken since, which the rename reports.
                if (unfinished_) {
                    return std::nullopt;
                }
            }
        }
        beforeKill_ = false;
        setStatus(outcome, disk_.rename(outcome.path, outcome.newPath));
        noteReverted(outcome);
        return outcome;
    }

    // A case change the run made in two steps, through a temporary name, undone likewise: from
    // the new name (`records[1].newPath`) through the temporary one back to the old one. The
    // names differ only in letter case, so the file is asked for by its name exactly as written.
    Reverted revertCaseChange(std::span<RenameRecord> records) {
        const std::u16string& oldPath = records[0].oldPath;
        const std::u16string& temporary = records[0].newPath;
        const std::u16string& newPath = records[1].newPath;
        FileOutcome outcome{newPath, oldPath, Failure::None, {}};
        if (oldPath == newPath) {
            return std::nullopt;  // a file taken to its temporary name and back: nothing to undo
        }
        outcome.failure = refusal({&oldPath, &temporary, &newPath});
        if (outcome.failure != Failure::None) {
            beforeKill_ = false;
            return outcome;
        }
        if (!checking()) {
            beforeKill_ = false;
            twoSteps(outcome, temporary);
            return outcome;
        }
        // A case change's second step can leave two names only where names ignore case: where
        // they do not, the new name was a name of the file before the run (a hard link).
        if (beforeKill_ && twoNamesOfOneFile(disk_, newPath, temporary) &&
            ignoresLetterCase(disk_, newPath).value_or(false)) {
            beforeKill_ = false;
            // The undo's first step cut short (or the run's second): it goes on from the
            // temporary name.
            const RenameStatus dropped = disk_.finishRename(newPath, temporary);
            if (dropped.failure != Failure::None) {
                setStatus(outcome, dropped);
                return outcome;
            }
            fromTemporary(outcome, temporary);
            return outcome;
        }
        if (beforeKill_ && twoNamesOfOneFile(disk_, temporary, oldPath)) {
            beforeKill_ = false;
            // The undo's second step cut short (or the run's first): the file is back.
            setStatus(outcome, disk_.finishRename(temporary, oldPath));
            noteReverted(outcome, &temporary);
            return outcome;
        }
        const bool atOld = disk_.nameStands(oldPath);
        const bool atNew = disk_.nameStands(newPath);
        if (atOld) {
            // Put back by the undo that was cut short, or never renamed by the run that was (a
            // file under both names has two: the new one was there before the run).
            if (!resuming_) {
                return std::nullopt;
            }
            noteReverted(outcome, &temporary);
        } else if (atNew) {
            beforeKill_ = false;
            twoSteps(outcome, temporary);
        } else if (disk_.nameStands(temporary)) {
            beforeKill_ = false;
            fromTemporary(outcome, temporary);
        } else {
            beforeKill_ = false;
            outcome.failure = Failure::Missing;
        }
        return outcome;
    }

    // Both steps back. Where the second fails, the file goes back to the name it had.
    void twoSteps(FileOutcome& outcome, const std::u16string& temporary) {
        const RenameStatus first = disk_.rename(outcome.path, temporary);
        if (first.failure != Failure::None) {
            setStatus(outcome, first);
            return;
        }
        if (secondStep(outcome, temporary)) {
            return;
        }
        if (disk_.nameStands(temporary) &&
            disk_.rename(temporary, outcome.path).failure == Failure::None) {
            return;
        }
        noteRecord(outcome.path, temporary);  // it stays there, which the undo's log says
    }

    // From the temporary name, where a step cut short left it, back to the old name; where that
    // fails, on to the new one, where the run's log has it.
    void fromTemporary(FileOutcome& outcome, const std::u16string& temporary) {
        if (secondStep(outcome, temporary) ||
            disk_.rename(temporary, outcome.path).failure == Failure::None) {
            return;
        }
        // It stays there: the undo's log says it went there, so that the redo takes it on.
        noteRecord(outcome.path, temporary);
    }

    // The rename from the temporary name to the old one. True when it was made, in which case
    // both steps are in the undo's log (so that the redo makes the whole change).
    bool secondStep(FileOutcome& outcome, const std::u16string& temporary) {
        RenameStatus status = disk_.rename(temporary, outcome.newPath);
        const bool made = status.failure == Failure::None;
        if (made) {
            noteRecord(outcome.path, temporary);
            noteRecord(temporary, outcome.newPath);
            if (!disk_.exists(outcome.newPath)) {
                status = {Failure::RenameFailed, {}};
            }
        }
        setStatus(outcome, status);
        return made;
    }

    static void setStatus(FileOutcome& outcome, const RenameStatus& status) {
        outcome.failure = status.failure;
        outcome.system = status.system;
    }

    // The renames of a file reverted, in the undo's own log, which the redo reads: one, or both
    // steps of a case change through `temporary`.
    void noteReverted(const FileOutcome& outcome, const std::u16string* temporary = nullptr) {
        if (!outcome.renamed()) {
            return;
        }
        if (temporary == nullptr) {
            noteRecord(outcome.path, outcome.newPath);
        } else {
            noteRecord(outcome.path, *temporary);
            noteRecord(*temporary, outcome.newPath);
        }
    }

    void noteRecord(std::u16string_view from, std::u16string_view to) {
        LogFile::appendRecord(reversal_, records_++, from, to);
    }

    // Why a file is refused before any rename: a path no file can have (none at all, or one with
    // a NUL the system would cut it short at), or one of the program's own files.
    Failure refusal(std::initializer_list<const std::u16string*> paths) {
        for (const std::u16string* path : paths) {
            if (path->empty() || holdsNul(*path)) {
                return Failure::InvalidRecord;
            }
        }
        for (const std::u16string* path : paths) {
            if (own_.holds(*path, disk_)) {
                return Failure::OwnFile;
            }
        }
        return Failure::None;
    }

    // The records written so far go to the scratch file, a chunk at a time.
    void writeReversal() {
        written_ = written_ && scratch_->add(reversal_);
        reversal_.clear();
    }

    void finish(LogDirection direction) {
        if (result_.interrupted) {
            // The log stays, and so does the scratch file: the next undo finishes this one.
        } else if (records_ == 0) {
            scratch_.reset();
            [[maybe_unused]] const bool noScratch = deleteFile(files_.undoScratch);
            if (result_.failed == 0) {
                // Every record was of a rename the run, cut short, never made.
                [[maybe_unused]] const bool noLog = deleteFile(files_.renameLog);
                result_.refusal = RunResult::Refusal::NothingToUndo;
            }
            // Otherwise the log stays: nothing was reverted, and the run can still be undone
            // once what stood in the way is gone.
        } else {
            reversal_ += LogFile::countSection(records_, reversed(direction));
            writeReversal();
            const bool written = written_ && scratch_->flush();
            scratch_.reset();
            // Until the reversal is whole the log stays, and the scratch file with it.
            if (!written || !replaceFile(files_.undoScratch, files_.renameLog)) {
                result_.trouble = LogTrouble::RedoNotWritten;
            }
        }
    }

    const ProgramFiles& files_;
    const UndoRequest& request_;
    Disk& disk_;
    RunResult& result_;
    OwnFiles own_;
    bool resuming_ = false;
    bool unfinished_ = false;
    // No file worked on yet but ones put back or never renamed. The file a kill fell on is the
    // first one past them (the last one the run began, or the first one the undo had not
    // finished): only there may a file stand under two names.
    bool beforeKill_ = true;
    std::optional<LogFile> scratch_;
    bool written_ = true;  // every record so far is in the scratch file
    // The records of the reversal not yet written: they matter only once the reversal is whole,
    // so they go to the scratch file in chunks.
    static constexpr std::size_t kChunk = 64 * 1024;
    std::string reversal_;
    int records_ = 0;  // in the reversal
};

}  // namespace

RunResult undoLast(const UndoRequest& request, Disk& disk) {
    RunResult result;
    result.command = RunResult::Command::Undo;
    Undo(request, disk, result).run();
    return result;
}

RunResult undoLast(const UndoRequest& request) {
    RealDisk disk;
    return undoLast(request, disk);
}

}  // namespace yolt

#include "batch/undo.h"

#include <optional>

#include "batch/journal.h"
#include "batch/log_file.h"
#include "batch/own_files.h"
#include "batch/program_lock.h"
#include "batch/rename_log.h"
#include "platform/files.h"

namespace yolt {
namespace {

// What to do with one record: rename the file back, count it as back already, pass over it, or
// refuse it.
enum class Step { Rename, AlreadyBack, PassOver, Refuse };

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
        const bool resuming = fileExists(files_.undoScratch);
        own_ = OwnFiles(files_, disk_);
        // Made before the first rename, so that an undo cut short leaves it behind; without it
        // the undo could not be redone, so it does not start.
        SystemError error;
        scratch_ = LogFile::create(files_.undoScratch, &error);
        if (!scratch_) {
            return refuse(RunResult::Refusal::NoScratch, {files_.undoScratch, error});
        }
        ErrorLog errors(files_.errorLog);
        result_.outcomes.reserve(log.records.size());
        // Last record first: where one file took the name another had just given up, the other
        // can only have it back once the first has given it up again.
        for (auto record = log.records.rbegin(); record != log.records.rend(); ++record) {
            if (request_.stopRequested && request_.stopRequested()) {
                result_.interrupted = true;
                result_.notReached = static_cast<int>(log.records.rend() - record);
                break;
            }
            FileOutcome outcome{
                std::move(record->newPath), std::move(record->oldPath), Failure::None, {}};
            switch (stepFor(outcome, resuming, !log.finished)) {
                case Step::PassOver:
                    continue;
                case Step::AlreadyBack:
                    break;
                case Step::Refuse:
                    outcome.failure = refusal(outcome);
                    break;
                case Step::Rename: {
                    const RenameStatus status = disk_.rename(outcome.path, outcome.newPath);
                    outcome.failure = status.failure;
                    outcome.system = status.system;
                    break;
                }
            }
            if (outcome.renamed()) {
                LogFile::appendRecord(reversal_, result_.renamed, outcome.path, outcome.newPath);
                if (reversal_.size() >= kChunk) {
                    writeReversal();
                }
                ++result_.renamed;
            } else {
                ++result_.failed;
                static_cast<void>(errors.add(outcome));
            }
            result_.outcomes.push_back(std::move(outcome));
        }
        finish(log.direction);
    }

  private:
    void refuse(RunResult::Refusal refusal, FileProblem problem) {
        result_.refusal = refusal;
        result_.problem = std::move(problem);
    }

    // `outcome` goes from the name the run gave (path) back to the original name (newPath).
    // `resuming`: an undo was cut short, so a file may be back already. `unfinished`: the run
    // was cut short, so a rename may never have happened.
    Step stepFor(const FileOutcome& outcome, bool resuming, bool unfinished) {
        // A kill in the middle of writing a record leaves it without its last key.
        const bool cutShort = outcome.path.empty() || outcome.newPath.empty();
        if (unfinished && cutShort && !holdsNul(outcome.path) && !holdsNul(outcome.newPath)) {
            return Step::PassOver;
        }
        if (refusal(outcome) != Failure::None) {
            return Step::Refuse;
        }
        if ((!resuming && !unfinished) || !disk_.exists(outcome.newPath)) {
            return Step::Rename;
        }
        if (!disk_.exists(outcome.path)) {
            // Under its original name: put back by the undo that was cut short, or never renamed
            // by the run that was.
            return resuming ? Step::AlreadyBack : Step::PassOver;
        }
        // Both names are taken: a rename of the run cut short that never happened (its target
        // was there before), or a name taken since, which the rename reports.
        return unfinished ? Step::PassOver : Step::Rename;
    }

    // Why a record is refused before any rename: a path no file can have (none at all, or one
    // with a NUL the system would cut it short at), or one of the program's own files.
    Failure refusal(const FileOutcome& outcome) {
        if (outcome.path.empty() || outcome.newPath.empty() || holdsNul(outcome.path) ||
            holdsNul(outcome.newPath)) {
            return Failure::InvalidRecord;
        }
        if (own_.holds(outcome.path, disk_) || own_.holds(outcome.newPath, disk_)) {
            return Failure::OwnFile;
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
        } else if (result_.renamed == 0) {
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
            reversal_ += LogFile::countSection(result_.renamed, reversed(direction));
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
    std::optional<LogFile> scratch_;
    bool written_ = true;  // every record so far is in the scratch file
    // The records of the reversal not yet written: they matter only once the reversal is whole,
    // so they go to the scratch file in chunks.
    static constexpr std::size_t kChunk = 64 * 1024;
    std::string reversal_;
};

}  // namespace

RunResult undoLast(const UndoRequest& request, Disk& disk) {
    RunResult result;
    result.command = RunResult::Command::Undo;
    if (const std::optional<FileLock> lock = lockProgramFiles(request.files, result)) {
        Undo(request, disk, result).run();
        result.buttons = logButtonsFor(request.files);
    }
    return result;
}

RunResult undoLast(const UndoRequest& request) {
    RealDisk disk;
    return undoLast(request, disk);
}

}  // namespace yolt

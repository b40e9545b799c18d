#include "batch/undo.h"

#include <optional>

#include "batch/journal.h"
#include "batch/log_file.h"
#include "batch/own_files.h"
#include "batch/rename_log.h"
#include "platform/file_lock.h"
#include "platform/files.h"

namespace yolt {
namespace {

// What to do with one record: rename the file back, count it as back already, pass over it, or
// refuse it.
enum class Step { Rename, AlreadyBack, PassOver, Refuse };

class Undo {
  public:
    Undo(const UndoRequest& request, Disk& disk, RunResult& result)
        : files_(request.files), request_(request), disk_(disk), result_(result) {}

    void run() {
        RenameLog log = readRenameLog(files_.renameLog);
        if (log.status == RenameLog::Status::Unreadable) {
            result_.trouble = LogTrouble::LogUnreadable;
            result_.message = RunMessage::Errors;
            return;
        }
        // The scratch file outlives only an undo that was cut short, whose files may be back.
        const bool resuming = disk_.exists(files_.undoScratch);
        [[maybe_unused]] const bool removed = deleteFile(files_.errorLog);  // often there is none
        if (log.status == RenameLog::Status::Missing) {
            result_.refusal = RunResult::Refusal::NothingToUndo;
            return;
        }
        own_ = OwnFiles(files_, disk_);
        // Made before the first rename, so that an undo cut short leaves it behind.
        scratch_ = LogFile::create(files_.undoScratch);
        written_ = scratch_.has_value();
        ErrorLog errors(files_.errorLog);
        result_.outcomes.reserve(log.records.size());
        for (RenameRecord& record : log.records) {
            if (request_.stopRequested && request_.stopRequested()) {
                result_.interrupted = true;
                break;
            }
            FileOutcome outcome{std::move(record.newPath), std::move(record.oldPath),
                                Failure::None};
            switch (stepFor(outcome, resuming, !log.finished)) {
                case Step::PassOver:
                    continue;
                case Step::AlreadyBack:
                    break;
                case Step::Refuse:
                    outcome.failure = Failure::OwnFile;
                    break;
                case Step::Rename:
                    outcome.failure = disk_.rename(outcome.path, outcome.newPath);
                    break;
            }
            if (outcome.renamed()) {
                LogFile::appendRecord(reversal_, result_.renamed, outcome.path, outcome.newPath);
                if (reversal_.size() >= kChunk) {
                    writeReversal();
                }
                ++result_.renamed;
            } else {
                ++result_.failed;
                static_cast<void>(errors.add({outcome.path, outcome.newPath}, outcome.failure));
            }
            result_.outcomes.push_back(std::move(outcome));
        }
        finish();
    }

  private:
    // `outcome` goes from the name the run gave (path) back to the original name (newPath).
    // `resuming`: an undo was cut short, so a file may be back already. `unfinished`: the run
    // was cut short, so a rename may never have happened.
    Step stepFor(const FileOutcome& outcome, bool resuming, bool unfinished) {
        if (own_.holds(outcome.path, disk_) || own_.holds(outcome.newPath, disk_)) {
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

    // The records written so far go to the scratch file, a chunk at a time.
    void writeReversal() {
        written_ = written_ && scratch_->add(reversal_);
        reversal_.clear();
    }

    void finish() {
        if (result_.interrupted) {
            // The log stays, and so does the scratch file: the next undo finishes this one.
        } else if (result_.renamed == 0) {
            scratch_.reset();
            [[maybe_unused]] const bool noLog = deleteFile(files_.renameLog);
            [[maybe_unused]] const bool noScratch = deleteFile(files_.undoScratch);
        } else {
            reversal_ += LogFile::countSection(result_.renamed);
            writeReversal();
            const bool written = written_ && scratch_->flush();
            scratch_.reset();
            // Until the reversal is whole the log stays, and the scratch file with it.
            if (!written || !replaceFile(files_.undoScratch, files_.renameLog)) {
                result_.trouble = LogTrouble::RedoNotWritten;
            }
        }
        if (result_.failed > 0 || result_.trouble != LogTrouble::None) {
            result_.message = RunMessage::Errors;
        }
    }

    const ProgramFiles& files_;
    const UndoRequest& request_;
    Disk& disk_;
    RunResult& result_;
    OwnFiles own_;
    std::optional<LogFile> scratch_;
    bool written_ = false;  // every record so far is in the scratch file
    // The records of the reversal not yet written: they matter only once the reversal is whole,
    // so they go to the scratch file in chunks.
    static constexpr std::size_t kChunk = 64 * 1024;
    std::string reversal_;
};

}  // namespace

RunResult undoLast(const UndoRequest& request, Disk& disk) {
    RunResult result;
    const FileLock lock = FileLock::tryAcquire(request.files.lock);
    if (lock.status() == FileLock::Status::Busy) {
        result.refusal = RunResult::Refusal::Busy;
        result.message = RunMessage::Busy;
        return result;
    }
    Undo(request, disk, result).run();
    result.buttons = logButtonsFor(request.files);
    return result;
}

RunResult undoLast(const UndoRequest& request) {
    RealDisk disk;
    return undoLast(request, disk);
}

}  // namespace yolt

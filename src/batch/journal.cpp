#include "batch/journal.h"

#include "batch/disk.h"
#include "platform/files.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

// Why the rename failed, in the word the command line's JSON uses, and the system's own words
// for it; readers that know only "old" and "new" pass over them.
constexpr std::u16string_view kReasonKey = u"reason";
constexpr std::u16string_view kDetailKey = u"detail";

// A line break cannot stand in a log line: the error log shows it as the visible ␍ or ␊.
std::u16string shownInLog(std::u16string_view path) {
    std::u16string shown(path);
    for (char16_t& c : shown) {
        if (c == u'\r') {
            c = u'␍';
        } else if (c == u'\n') {
            c = u'␊';
        }
    }
    return shown;
}

}  // namespace

std::string RunJournal::bytesOf(std::size_t first, std::deque<Waiting>& waiting) {
    std::string bytes;
    for (Waiting& record : waiting) {
        const std::size_t start = bytes.size();
        LogFile::appendHeader(bytes, decimalName(static_cast<int>(first++)));
        bytes += record.entries;
        record.size = bytes.size() - start;
    }
    return bytes;
}

bool RunJournal::writeAhead(std::span<const PlannedRename> renames) {
    if (damaged_) {
        return false;  // the next record would take the number of one left behind
    }
    std::deque<Waiting> added;
    for (const PlannedRename& rename : renames) {
        const ProfileEntry entries[] = {{kOldKey, rename.from}, {kNewKey, rename.to}};
        LogFile::appendEntries(added.emplace_back().entries, entries);
    }
    const std::string bytes = bytesOf(count_ + waiting_.size(), added);
    if (log_) {
        if (!log_->add(bytes)) {
            return false;
        }
    } else {
        log_ = LogFile::replace(files_.pendingLog, bytes);
        if (!log_) {
            return false;
        }
        keptSize_ = log_->size() - bytes.size();
    }
    waiting_.insert(waiting_.end(), added.begin(), added.end());
    return true;
}

// The run's log, whose first rename was made, takes the previous run's place. It is closed for
// the swap and opened again, which every system allows.
bool RunJournal::takePlace() {
    // The scratch file of an undo of the previous log means nothing for this one.
    [[maybe_unused]] const bool gone = deleteFile(files_.undoScratch);  // usually absent
    log_.reset();
    if (!replaceFile(files_.pendingLog, files_.renameLog)) {
        return false;
    }
    log_ = LogFile::open(files_.renameLog);
    return log_ && log_->size() >= keptSize_;
}

bool RunJournal::keep() {
    keptSize_ += waiting_.front().size;
    waiting_.pop_front();
    ++count_;
    if (count_ == 1 && !takePlace()) {
        damaged_ = true;
        waiting_.clear();
        return false;
    }
    return true;
}

void RunJournal::takeBack() {
    waiting_.pop_front();
    damaged_ = damaged_ || !rewriteWaiting();
}

bool RunJournal::writeNext(PlannedRename rename) {
    if (damaged_ || !log_) {
        return false;
    }
    Waiting next;
    const ProfileEntry entries[] = {{kOldKey, rename.from}, {kNewKey, rename.to}};
    LogFile::appendEntries(next.entries, entries);
    waiting_.push_front(std::move(next));
    damaged_ = !rewriteWaiting();
    return !damaged_ && !waiting_.empty();
}

// Cuts the log back to the last kept record and writes the waiting ones again, numbered on.
bool RunJournal::rewriteWaiting() {
    if (!log_->truncate(keptSize_)) {
        return false;
    }
    const std::string bytes = bytesOf(count_, waiting_);
    if (bytes.empty() || !log_->add(bytes)) {
        waiting_.clear();
    }
    // Whether or not they could be written again, the log ends with the last kept record: the
    // renames to come write their records ahead anew.
    return true;
}

bool RunJournal::finish() {
    if (count_ == 0) {
        if (log_) {
            log_.reset();
            return deleteFile(files_.pendingLog);
        }
        return true;
    }
    if (!log_) {
        return false;  // it could not take its place
    }
    waiting_.clear();
    // Records left after the kept ones, where the cut fails, lie beyond the count, where no
    // reader looks.
    static_cast<void>(log_->truncate(keptSize_));
    // Like the renames it describes, the log is left to the system to write out: forcing it to
    // the disk would cost a run a twentieth of its time and guard only against a power cut.
    return log_->add(LogFile::countSection(count_, LogDirection::Forward));
}

std::optional<FileProblem> settlePendingLog(const ProgramFiles& files, Disk& disk) {
    if (!fileExists(files.pendingLog)) {
        return std::nullopt;
    }
    const RenameLog pending = readRenameLog(files.pendingLog);
    if (pending.status == RenameLog::Status::Unreadable) {
        return FileProblem{files.pendingLog, pending.error};
    }
    // The run renames in the order of its records, so its first rename was made if any was.
    const bool made = !pending.records.empty() && disk.exists(pending.records[0].newPath) &&
                      !disk.exists(pending.records[0].oldPath);
    if (made) {
        [[maybe_unused]] const bool gone = deleteFile(files.undoScratch);  // usually absent
        if (!replaceFile(files.pendingLog, files.renameLog)) {
            return FileProblem{files.renameLog, lastSystemError()};
        }
    } else if (!deleteFile(files.pendingLog)) {
        return FileProblem{files.pendingLog, lastSystemError()};
    }
    return std::nullopt;
}

bool ErrorLog::add(const FileOutcome& outcome) {
    if (!log_) {
        log_ = LogFile::create(path_);
        if (!log_) {
            return false;
        }
    }
    const std::u16string oldPath = shownInLog(outcome.path);
    const std::u16string newPath = shownInLog(outcome.newPath);
    const std::string_view name = failureName(outcome.failure);
    const std::u16string reason(name.begin(), name.end());
    const std::u16string detail = systemErrorText(outcome.system);
    std::string lines;
    LogFile::appendHeader(lines, decimalName(count_));
    const ProfileEntry entries[] = {
        {kOldKey, oldPath}, {kNewKey, newPath}, {kReasonKey, reason}, {kDetailKey, detail}};
    LogFile::appendEntries(lines, std::span(entries).first(outcome.system ? 4 : 3));
    if (!log_->add(lines)) {
        if (count_ == 0) {
            log_.reset();
            [[maybe_unused]] const bool removed = deleteFile(path_);  // best effort: it is empty
        }
        return false;
    }
    ++count_;
    return true;
}

}  // namespace yolt

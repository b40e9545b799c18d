#include "batch/journal.h"

#include "platform/file_io.h"
#include "platform/files.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

// Why the rename failed, in the word the command line's JSON uses; readers that know only "old"
// and "new" pass over it.
constexpr std::u16string_view kReasonKey = u"reason";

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
        LogFile::appendPaths(added.emplace_back().entries, rename.from, rename.to);
    }
    const std::string bytes = bytesOf(count_ + waiting_.size(), added);
    if (log_) {
        if (!log_->add(bytes)) {
            return false;
        }
    } else {
        FileRead old = readWholeFile(files_.renameLog);
        if (old.status == FileRead::Status::Unreadable) {
            return false;  // it could not be given back if no rename were made
        }
        log_ = LogFile::replace(files_.renameLog, bytes);
        if (!log_) {
            return false;
        }
        if (old.status == FileRead::Status::Read) {
            previous_ = std::move(old.bytes);
        }
        keptSize_ = log_->size() - bytes.size();
    }
    waiting_.insert(waiting_.end(), added.begin(), added.end());
    return true;
}

void RunJournal::keep() {
    if (count_ == 0) {
        // The scratch file of an undo of the previous log means nothing for this one.
        [[maybe_unused]] const bool gone = deleteFile(files_.undoScratch);  // usually absent
        previous_.reset();
    }
    keptSize_ += waiting_.front().size;
    waiting_.pop_front();
    ++count_;
}

void RunJournal::takeBack() {
    waiting_.pop_front();
    damaged_ = damaged_ || !rewriteWaiting();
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
    if (!log_) {
        return true;
    }
    if (count_ == 0) {
        log_.reset();
        return previous_ ? replaceWholeFile(files_.renameLog, *previous_)
                         : deleteFile(files_.renameLog);
    }
    waiting_.clear();
    // Records left after the kept ones, where the cut fails, lie beyond the count, where no
    // reader looks.
    static_cast<void>(log_->truncate(keptSize_));
    // Like the renames it describes, the log is left to the system to write out: forcing it to
    // the disk would cost a run a twentieth of its time and guard only against a power cut.
    return log_->add(LogFile::countSection(count_));
}

bool ErrorLog::add(const RenameRecord& record, Failure failure) {
    if (!log_) {
        log_ = LogFile::create(path_);
        if (!log_) {
            return false;
        }
    }
    const std::u16string oldPath = shownInLog(record.oldPath);
    const std::u16string newPath = shownInLog(record.newPath);
    const std::string_view name = failureName(failure);
    const std::u16string reason(name.begin(), name.end());
    const ProfileEntry entries[] = {{kOldKey, oldPath}, {kNewKey, newPath}, {kReasonKey, reason}};
    if (!log_->add(LogFile::encode(decimalName(count_), entries))) {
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

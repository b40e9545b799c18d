#include "batch/journal.h"

#include <algorithm>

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

bool RunJournal::writeFails() const {
    return writeFails_ && writeFails_();
}

bool RunJournal::add(std::string_view bytes) {
    return !writeFails() && log_->add(bytes);
}

bool RunJournal::truncate(std::uint64_t size) {
    return !writeFails() && log_->truncate(size);
}

RunJournal::Waiting RunJournal::waitingFor(PlannedRename rename) {
    Waiting record{std::u16string(rename.from), std::u16string(rename.to), {}, 0};
    const ProfileEntry entries[] = {{kOldKey, rename.from}, {kNewKey, rename.to}};
    LogFile::appendEntries(record.entries, entries);
    return record;
}

bool RunJournal::writeAhead(std::span<const PlannedRename> renames) {
    if (damaged_ || stuck_) {
        return false;  // the next record would take the number of one left behind
    }
    std::deque<Waiting> added;
    for (const PlannedRename& rename : renames) {
        added.push_back(waitingFor(rename));
    }
    const std::string bytes = bytesOf(count_ + waiting_.size(), added);
    if (log_) {
        if (!add(bytes)) {
            return false;
        }
    } else {
        log_ = writeFails() ? std::nullopt : LogFile::replace(files_.pendingLog, bytes);
        if (!log_) {
            return false;
        }
        keptSize_ = log_->size() - bytes.size();
    }
    waiting_.insert(waiting_.end(), added.begin(), added.end());
    return true;
}

bool RunJournal::isNext(PlannedRename rename) const {
    return !waiting_.empty() && waiting_.front().from == rename.from &&
           waiting_.front().to == rename.to;
}

bool RunJournal::writeNext(PlannedRename rename) {
    if (isNext(rename) && !damaged_ && !stuck_) {
        return true;
    }
    if (!log_ || waiting_.empty()) {
        return writeAhead(std::span(&rename, 1));
    }
    if (damaged_ || stuck_) {
        return false;
    }
    waiting_.push_front(waitingFor(rename));
    if (!rewriteWaiting()) {
        damaged_ = true;
        return false;
    }
    return isNext(rename);
}

// The run's log, whose first rename stands, takes the previous run's place. It is closed for the
// swap and opened again, which every system allows.
bool RunJournal::takePlace() {
    // The scratch file of an undo of the previous log means nothing for this one.
    [[maybe_unused]] const bool gone = deleteFile(files_.undoScratch);  // usually absent
    log_.reset();
    if (writeFails() || !replaceFile(files_.pendingLog, files_.renameLog)) {
        return false;
    }
    placed_ = true;
    log_ = LogFile::open(files_.renameLog);
    return log_ && log_->size() >= keptSize_;
}

void RunJournal::keep() {
    if (waiting_.empty()) {
        return;
    }
    const std::uint64_t size = waiting_.front().size;
    keptSize_ += size;
    lastKept_[1] = lastKept_[0];
    lastKept_[0] = size;
    recent_ = std::min(recent_ + 1, 2);
    waiting_.pop_front();
    ++count_;
}

void RunJournal::takeBack() {
    if (waiting_.empty()) {
        return;
    }
    waiting_.pop_front();
    damaged_ = damaged_ || !rewriteWaiting();
}

bool RunJournal::stand() {
    if (stuck_) {
        return false;
    }
    if (placed_ || count_ == 0) {
        return true;
    }
    if (!takePlace()) {
        stuck_ = true;
        waiting_.clear();
        return false;
    }
    return true;
}

bool RunJournal::forgetPair() {
    if (recent_ < 2 || damaged_ || stuck_ || !log_) {
        return false;
    }
    const std::uint64_t size = keptSize_ - lastKept_[0] - lastKept_[1];
    if (!truncate(size)) {
        return false;  // the pair is still there, and so are the records after it
    }
    keptSize_ = size;
    count_ -= 2;
    recent_ = 0;
    const std::string bytes = bytesOf(count_, waiting_);
    if (!bytes.empty() && !add(bytes)) {
        waiting_.clear();  // the renames to come write their records ahead anew
    }
    return true;
}

// Cuts the log back to the last kept record and writes the waiting ones again, numbered on.
// False when the log's end is not known.
bool RunJournal::rewriteWaiting() {
    if (!log_) {
        waiting_.clear();
        return true;
    }
    if (!truncate(keptSize_)) {
        return false;
    }
    const std::string bytes = bytesOf(count_, waiting_);
    if (bytes.empty() || !add(bytes)) {
        // Whether or not they could be written again, the log ends with the last kept record: the
        // renames to come write their records ahead anew.
        waiting_.clear();
    }
    return true;
}

bool RunJournal::finish() {
    waiting_.clear();
    if (stuck_) {
        return false;  // it could not take its place: the next run or undo puts it there
    }
    if (!placed_) {
        // Nothing it did stands: the previous run's log is the last change made.
        if (log_) {
            log_.reset();
            return deleteFile(files_.pendingLog);
        }
        return true;
    }
    // Records left after the kept ones, where the cut fails, lie beyond the count, where no
    // reader looks.
    static_cast<void>(truncate(keptSize_));
    // Like the renames it describes, the log is left to the system to write out: forcing it to
    // the disk would cost a run a twentieth of its time and guard only against a power cut.
    return add(LogFile::countSection(count_, LogDirection::Forward));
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

#include "batch/journal.h"

#include <algorithm>

#include "platform/files.h"

namespace yolt {

std::string RunJournal::bytesOf(std::size_t first, std::size_t from) {
    std::string bytes;
    for (auto record = waiting_.begin() + static_cast<std::ptrdiff_t>(from);
         record != waiting_.end(); ++record) {
        const std::size_t start = bytes.size();
        LogFile::appendRecordHeader(bytes, first++);
        bytes.append(lines_, record->start, record->length);
        record->size = bytes.size() - start;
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

RunJournal::Waiting RunJournal::waitingFor(const PlannedRename& rename) {
    const std::size_t start = lines_.size();
    LogFile::appendRecordLines(lines_, rename.from, rename.to);
    return {rename.number, start, lines_.size() - start, 0};
}

void RunJournal::dropFirst() {
    waiting_.pop_front();
    if (waiting_.empty()) {
        lines_.clear();
    }
}

bool RunJournal::writeAhead(std::span<const PlannedRename> renames) {
    if (damaged_ || stuck_) {
        return false;  // the next record would take the number of one left behind
    }
    const std::size_t from = waiting_.size();
    for (const PlannedRename& rename : renames) {
        waiting_.push_back(waitingFor(rename));
    }
    const std::string bytes = bytesOf(count_ + from, from);
    bool written = false;
    if (log_) {
        written = add(bytes);
    } else {
        log_ = writeFails() ? std::nullopt : LogFile::replace(files_.pendingLog, bytes);
        written = log_.has_value();
        if (written) {
            keptSize_ = log_->size() - bytes.size();
        }
    }
    if (!written) {
        waiting_.resize(from);
        if (waiting_.empty()) {
            lines_.clear();
        }
    }
    return written;
}

bool RunJournal::isNext(const PlannedRename& rename) const {
    return rename.number != kUnnumbered && !waiting_.empty() &&
           waiting_.front().number == rename.number;
}

bool RunJournal::writeNext(const PlannedRename& rename) {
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
    return !waiting_.empty();  // where it was written again, the record is first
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
    dropFirst();
    ++count_;
}

void RunJournal::takeBack() {
    if (waiting_.empty()) {
        return;
    }
    dropFirst();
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
        lines_.clear();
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
    const std::string bytes = bytesOf(count_, 0);
    if (!bytes.empty() && !add(bytes)) {
        waiting_.clear();  // the renames to come write their records ahead anew
        lines_.clear();
    }
    return true;
}

// Cuts the log back to the last kept record and writes the waiting ones again, numbered on.
// False when the log's end is not known.
bool RunJournal::rewriteWaiting() {
    if (!log_) {
        waiting_.clear();
        lines_.clear();
        return true;
    }
    if (!truncate(keptSize_)) {
        return false;
    }
    const std::string bytes = bytesOf(count_, 0);
    if (bytes.empty() || !add(bytes)) {
        // Whether or not they could be written again, the log ends with the last kept record: the
        // renames to come write their records ahead anew.
        waiting_.clear();
        lines_.clear();
    }
    return true;
}

bool RunJournal::finish() {
    waiting_.clear();
    lines_.clear();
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

}  // namespace yolt

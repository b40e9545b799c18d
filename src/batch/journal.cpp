#include "batch/journal.h"

#include "platform/file_io.h"
#include "platform/files.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kOldKey = u"old";
constexpr std::u16string_view kNewKey = u"new";
constexpr std::u16string_view kCountName = u"n";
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

bool RunJournal::write(const RenameRecord& record) {
    const ProfileEntry entries[] = {{kOldKey, record.oldPath}, {kNewKey, record.newPath}};
    if (damaged_) {
        return false;  // the next record would take the number of the one left behind
    }
    const std::u16string section = decimalName(count_);
    if (log_) {
        before_ = log_->size();
        return log_->add(section, entries);
    }
    FileRead old = readWholeFile(files_.renameLog);
    if (old.status == FileRead::Status::Unreadable) {
        return false;  // it could not be given back if this rename failed
    }
    previous_ =
        old.status == FileRead::Status::Read ? std::optional(std::move(old.bytes)) : std::nullopt;
    log_ = LogFile::replace(files_.renameLog, section, entries);
    return log_.has_value();
}

void RunJournal::keep() {
    if (count_ == 0) {
        // The scratch file of an undo of the previous log means nothing for this one.
        [[maybe_unused]] const bool gone = deleteFile(files_.undoScratch);  // usually absent
        previous_.reset();
    }
    ++count_;
}

void RunJournal::takeBack() {
    if (count_ > 0) {
        damaged_ = damaged_ || !log_->truncate(before_);
        return;
    }
    log_.reset();
    const bool restored =
        previous_ ? replaceWholeFile(files_.renameLog, *previous_) : deleteFile(files_.renameLog);
    damaged_ = damaged_ || !restored;
}

bool RunJournal::finish() {
    if (!log_ || count_ == 0) {
        return true;
    }
    const std::u16string count = decimalName(count_);
    const ProfileEntry entries[] = {{kCountName, count}};
    return log_->add(kCountName, entries) && log_->flush();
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
    if (!log_->add(decimalName(count_), entries)) {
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

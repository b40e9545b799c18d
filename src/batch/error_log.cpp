#include "batch/error_log.h"

#include <span>

#include "platform/files.h"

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
    LogFile::appendRecordHeader(lines, static_cast<std::size_t>(count_));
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

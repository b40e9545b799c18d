#include "batch/rename_log.h"

#include "batch/profile_store.h"
#include "platform/files.h"

namespace yolt {
namespace {
constexpr std::u16string_view kOldKey = u"old";
constexpr std::u16string_view kNewKey = u"new";
constexpr std::u16string_view kCountName = u"n";
}  // namespace

bool writeRenameRecord(const std::u16string& log, int index, const RenameRecord& record) {
    const ProfileEntry entries[] = {{kOldKey, record.oldPath}, {kNewKey, record.newPath}};
    return writeTexts(log, decimalName(index), entries, ValueForm::Bare);
}

RenameRecord readRenameRecord(const std::u16string& log, int index) {
    const std::u16string section = decimalName(index);
    return {readText(log, section, kOldKey), readText(log, section, kNewKey)};
}

bool renameAndLog(const std::u16string& from, const std::u16string& to, const std::u16string& log,
                  int index) {
    if (!renameFile(from, to)) {
        return false;
    }
    if (writeRenameRecord(log, index, {from, to})) {
        return true;
    }
    renameFile(to, from);
    return false;
}

bool writeRecordCount(const std::u16string& log, int count) {
    return writeInt(log, kCountName, kCountName, count);
}

int readRecordCount(const std::u16string& log) {
    return readInt(log, kCountName, kCountName);
}

bool isLoggable(std::u16string_view path) {
    return path.find_first_of(u"\r\n") == std::u16string_view::npos;
}

std::u16string loggablePath(std::u16string_view path) {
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

}  // namespace yolt

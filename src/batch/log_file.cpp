#include "batch/log_file.h"

#include "store/ini_encoding.h"
#include "store/profile_store.h"

namespace yolt {

std::string LogFile::encode(std::u16string_view lines) {
    return encodeIni(newIniEncoding(), lines);
}

void LogFile::appendRecord(std::u16string& out, int index, std::u16string_view oldPath,
                           std::u16string_view newPath) {
    appendHeaderLine(out, decimalName(index));
    const ProfileEntry entries[] = {{kOldKey, oldPath}, {kNewKey, newPath}};
    appendEntryLines(out, entries, ValueForm::Bare);
}

std::u16string LogFile::countSection(int count, LogDirection direction) {
    const std::u16string value = decimalName(count);
    const ProfileEntry entries[] = {{kCountName, value}, {kDirectionKey, directionName(direction)}};
    return sectionText(kCountName, entries, ValueForm::Bare);
}

std::optional<LogFile> LogFile::replace(const std::u16string& path, std::string_view records) {
    std::string bytes(byteOrderMark(newIniEncoding()));
    bytes += records;
    std::optional<AppendFile> file = AppendFile::replace(path, bytes);
    if (!file) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

std::optional<LogFile> LogFile::create(const std::u16string& path, SystemError* error) {
    std::optional<AppendFile> file = AppendFile::createFresh(path, error);
    if (!file || !file->append(byteOrderMark(newIniEncoding()))) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

std::optional<LogFile> LogFile::open(const std::u16string& path) {
    std::optional<AppendFile> file = AppendFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

}  // namespace yolt

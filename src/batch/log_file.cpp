#include "batch/log_file.h"

namespace yolt {
namespace {

std::string recordBytes(std::u16string_view section, std::span<const ProfileEntry> entries) {
    return encodeIni(newIniEncoding(), sectionText(section, entries, ValueForm::Bare));
}

}  // namespace

std::optional<LogFile> LogFile::replace(const std::u16string& path, std::u16string_view section,
                                        std::span<const ProfileEntry> entries) {
    std::string bytes(byteOrderMark(newIniEncoding()));
    bytes += recordBytes(section, entries);
    std::optional<AppendFile> file = AppendFile::replace(path, bytes);
    if (!file) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

std::optional<LogFile> LogFile::create(const std::u16string& path) {
    std::optional<AppendFile> file = AppendFile::createFresh(path);
    if (!file || !file->append(byteOrderMark(newIniEncoding()))) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

bool LogFile::add(std::u16string_view section, std::span<const ProfileEntry> entries) {
    return file_.append(recordBytes(section, entries));
}

}  // namespace yolt

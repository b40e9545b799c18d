#include "batch/log_file.h"

#include "batch/rename_log.h"
#include "platform/text.h"
#include "store/ini_encoding.h"
#include "store/profile_store.h"

namespace yolt {

namespace {

// Logs hold thousands of records: where the encoding is UTF-8 they go straight to bytes.
bool writesUtf8() {
    return newIniEncoding() == IniEncoding::Utf8;
}

}  // namespace

std::string LogFile::encode(std::u16string_view section, std::span<const ProfileEntry> entries) {
    std::string bytes;
    appendHeader(bytes, section);
    appendEntries(bytes, entries);
    return bytes;
}

void LogFile::appendHeader(std::string& out, std::u16string_view section) {
    if (!writesUtf8()) {
        out += encodeIni(newIniEncoding(), sectionText(section, {}, ValueForm::Bare));
        return;
    }
    out += '[';
    appendUtf8(out, section);
    out += "]\r\n";
}

void LogFile::appendEntries(std::string& out, std::span<const ProfileEntry> entries) {
    if (!writesUtf8()) {
        const std::u16string text = sectionText(u"", entries, ValueForm::Bare);
        out += encodeIni(newIniEncoding(), std::u16string_view(text).substr(4));  // after "[]\r\n"
        return;
    }
    std::size_t size = out.size();
    for (const ProfileEntry& entry : entries) {
        size += entry.key.size() + entry.value.size() + 5;
    }
    out.reserve(size);  // the usual size, where the text is ASCII
    for (const ProfileEntry& entry : entries) {
        const bool quoted = isStoredQuoted(entry.value, ValueForm::Bare);
        appendUtf8(out, entry.key);
        out += quoted ? "=\"" : "=";
        appendUtf8(out, entry.value);
        out += quoted ? "\"\r\n" : "\r\n";
    }
}

void LogFile::appendPaths(std::string& out, std::u16string_view oldPath,
                          std::u16string_view newPath) {
    const ProfileEntry entries[] = {{kOldKey, oldPath}, {kNewKey, newPath}};
    appendEntries(out, entries);
}

void LogFile::appendRecord(std::string& out, int index, std::u16string_view oldPath,
                           std::u16string_view newPath) {
    appendHeader(out, decimalName(index));
    appendPaths(out, oldPath, newPath);
}

std::string LogFile::countSection(int count) {
    const std::u16string value = decimalName(count);
    const ProfileEntry entries[] = {{kCountName, value}};
    return encode(kCountName, entries);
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

std::optional<LogFile> LogFile::create(const std::u16string& path) {
    std::optional<AppendFile> file = AppendFile::createFresh(path);
    if (!file || !file->append(byteOrderMark(newIniEncoding()))) {
        return std::nullopt;
    }
    return LogFile(std::move(*file));
}

}  // namespace yolt

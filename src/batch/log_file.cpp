/*
 * Builds log text in memory and opens the files that take it. The static functions append encoded
 * INI lines to a caller's string, which reaches the disk only through add or replace, so many
 * records can share one write. None of them emits a byte order mark: replace and create put it at
 * the start of a new file, and open adds nothing.
 */
#include "batch/log_file.h"

#include <iterator>

#include "store/ini_encoding.h"
#include "store/profile_store.h"

namespace yolt {

namespace {

// Lines written as text and added to `out` in the encoding of the files this program makes, at
// once: logs are written a record at a time, thousands of them.
template <typename WriteLines>
void appendLines(std::string& out, WriteLines&& writeLines) {
    // The text buffer is one per thread and is reused from call to call, which spares most records
    // an allocation. For the same reason `writeLines` must not call appendLines itself: the inner
    // call would clear the outer one's text.
    static const IniEncoding encoding = newIniEncoding();
    thread_local std::u16string text;
    text.clear();
    writeLines([](std::u16string_view piece) { text += piece; });
    appendEncoded(out, encoding, text);
}

}  // namespace

void LogFile::appendHeader(std::string& out, std::u16string_view section) {
    appendLines(out, [&](auto write) { writeHeaderLine(write, section); });
}

void LogFile::appendEntries(std::string& out, std::span<const ProfileEntry> entries) {
    appendLines(out, [&](auto write) { writeEntryLines(write, entries, ValueForm::Bare); });
}

void LogFile::appendRecordHeader(std::string& out, std::size_t index) {
    // A record's number is written as decimalName writes it, without making a string of it.
    char16_t digits[20];
    // Digits are filled in from the end, lowest first: 407 stores 7, 0, 4 and leaves `start` on
    // the 4. Twenty units are enough for the largest 64-bit index, and the do-while gives 0 its
    // one digit.
    char16_t* start = std::end(digits);
    do {
        *--start = static_cast<char16_t>(u'0' + index % 10);
        index /= 10;
    } while (index != 0);
    appendHeader(out,
                 std::u16string_view(start, static_cast<std::size_t>(std::end(digits) - start)));
}

void LogFile::appendRecordLines(std::string& out, std::u16string_view oldPath,
                                std::u16string_view newPath) {
    const ProfileEntry entries[] = {{kOldKey, oldPath}, {kNewKey, newPath}};
    appendEntries(out, entries);
}

void LogFile::appendRecord(std::string& out, std::size_t index, std::u16string_view oldPath,
                           std::u16string_view newPath) {
    appendRecordHeader(out, index);
    appendRecordLines(out, oldPath, newPath);
}

std::string LogFile::countSection(int count, LogDirection direction) {
    const std::u16string value = decimalName(count);
    const ProfileEntry entries[] = {{kCountName, value}, {kDirectionKey, directionName(direction)}};
    std::string bytes;
    appendHeader(bytes, kCountName);
    appendEntries(bytes, entries);
    return bytes;
}

std::optional<LogFile> LogFile::replace(const std::u16string& path, std::string_view records) {
    // The mark and the records go out as one content, so the new log is never in place without its
    // mark.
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
    // A file that was made but could not take its mark counts as a failure too, so a LogFile from
    // here is ready for plain record bytes.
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

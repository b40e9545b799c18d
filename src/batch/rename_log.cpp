#include "batch/rename_log.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/legacy_text.h"
#include "platform/text.h"
#include "store/ini_encoding.h"
#include "store/ini_line.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

// The record number a section name stands for, written as "%d" writes it.
std::optional<int> recordIndex(std::u16string_view name) {
    if (name.empty() || name.size() > 9 || (name.size() > 1 && name[0] == u'0')) {
        return std::nullopt;
    }
    int value = 0;
    for (const char16_t c : name) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

LogDirection directionFrom(std::u16string_view value) {
    for (const LogDirection direction : {LogDirection::Forward, LogDirection::Back}) {
        if (sameName(value, directionName(direction))) {
            return direction;
        }
    }
    return LogDirection::Unknown;
}

// The keys of a record read so far: the first of each counts.
enum Keys : std::uint8_t { kNone = 0, kOld = 1, kNew = 2 };

// The records sorted by their numbers, the first in the file of each number kept.
void inNumberOrder(std::vector<RenameRecord>& records, std::vector<int>& numbers) {
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    std::vector<RenameRecord> sorted;
    std::vector<int> sortedNumbers;
    for (const std::size_t i : order) {
        if (sortedNumbers.empty() || sortedNumbers.back() != numbers[i]) {
            sorted.push_back(std::move(records[i]));
            sortedNumbers.push_back(numbers[i]);
        }
    }
    records = std::move(sorted);
    numbers = std::move(sortedNumbers);
}

}  // namespace

std::u16string_view directionName(LogDirection direction) {
    switch (direction) {
        case LogDirection::Forward:
            return u"forward";
        case LogDirection::Back:
            return u"back";
        case LogDirection::Unknown:
            break;
    }
    return {};
}

RenameLog readRenameLog(const std::u16string& path, bool keepRecords) {
    RenameLog log;
    FileRead read = readWholeFile(path);
    if (read.status != FileRead::Status::Read) {
        log.status = read.status == FileRead::Status::Missing ? RenameLog::Status::Missing
                                                              : RenameLog::Status::Unreadable;
        log.error = read.error;
        return log;
    }

    // The records in file order, each with its number and the keys it has: read straight into the
    // log, which most often holds them in order already.
    std::vector<RenameRecord>& records = log.records;
    std::vector<int> numbers;
    std::vector<std::uint8_t> keys;
    RenameRecord* current = nullptr;
    bool inCount = false;
    bool countSeen = false;
    std::optional<std::u16string> count;
    IniScanner scanner(
        [&](std::u16string_view name) {
            current = nullptr;
            inCount = false;
            if (sameName(name, kCountName)) {
                inCount = !countSeen;
                countSeen = true;
                return;
            }
            if (const std::optional<int> index = recordIndex(name); index && keepRecords) {
                current = &records.emplace_back();
                numbers.push_back(*index);
                keys.push_back(kNone);
            }
        },
        [&](std::u16string_view key, std::u16string_view value) {
            if (inCount && sameName(key, kCountName) && !count) {
                count = std::u16string(value);
            } else if (inCount && sameName(key, kDirectionKey)) {
                log.direction = directionFrom(value);
            } else if (current != nullptr && sameName(key, kOldKey) && !(keys.back() & kOld)) {
                current->oldPath = value;
                keys.back() |= kOld;
            } else if (current != nullptr && sameName(key, kNewKey) && !(keys.back() & kNew)) {
                current->newPath = value;
                keys.back() |= kNew;
            }
        });
    // A UTF-8 log (a run's on Linux) is read a line at a time: a log of thousands of records
    // never stands in memory twice over.
    std::string_view bytes = read.bytes;
    const std::string_view utf8Mark = byteOrderMark(IniEncoding::Utf8WithBom);
    const bool marked = bytes.starts_with(utf8Mark);
    if (marked ||
        (legacyTextIsBytes() && !bytes.starts_with(byteOrderMark(IniEncoding::Utf16Le)))) {
        bytes.remove_prefix(marked ? utf8Mark.size() : 0);
        std::u16string text;  // of one line at a time
        forEachLine(bytes, [&](std::string_view line) {
            text.clear();
            appendUtf16(text, line);
            scanner.line(text);
        });
    } else {
        forEachLine(std::u16string_view(decodeIni(bytes).text),
                    [&](std::u16string_view line) { scanner.line(line); });
    }

    if (!keepRecords) {
        log.status = RenameLog::Status::Read;
        log.finished = count.has_value();
        return log;
    }

    // Of sections with the same number, the first in the file counts.
    if (!std::is_sorted(numbers.begin(), numbers.end()) ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
        inNumberOrder(records, numbers);
    }

    int named = numbers.empty() ? 0 : numbers.back() + 1;
    if (count) {
        log.finished = true;
        const int counted = profileNumber(*count);
        if (counted <= 0) {
            log.status = RenameLog::Status::Damaged;
            records.clear();
            return log;
        }
        named = counted;
        while (!numbers.empty() && numbers.back() >= counted) {
            numbers.pop_back();
            records.pop_back();
        }
    }
    if (records.empty()) {
        log.status = RenameLog::Status::Damaged;
        return log;
    }
    log.status = RenameLog::Status::Read;
    log.missing = named - static_cast<int>(records.size());
    return log;
}

}  // namespace yolt

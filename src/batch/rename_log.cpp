#include "batch/rename_log.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/legacy_text.h"
#include "platform/text.h"
#include "store/ini_document.h"
#include "store/ini_encoding.h"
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

struct Section {
    int index = 0;
    std::optional<std::u16string> oldPath;
    std::optional<std::u16string> newPath;
};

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

    std::vector<Section> sections;  // in file order
    Section* current = nullptr;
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
                current = &sections.emplace_back(Section{*index, {}, {}});
            }
        },
        [&](std::u16string_view key, std::u16string_view value) {
            if (inCount && sameName(key, kCountName) && !count) {
                count = std::u16string(value);
            } else if (inCount && sameName(key, kDirectionKey)) {
                log.direction = directionFrom(value);
            } else if (current != nullptr && sameName(key, kOldKey) && !current->oldPath) {
                current->oldPath = std::u16string(value);
            } else if (current != nullptr && sameName(key, kNewKey) && !current->newPath) {
                current->newPath = std::u16string(value);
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
        forEachLine(bytes, [&](std::string_view line) { scanner.line(toUtf16(line)); });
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
    const auto byNumber = [](const Section& a, const Section& b) { return a.index < b.index; };
    if (!std::is_sorted(sections.begin(), sections.end(), byNumber)) {
        std::stable_sort(sections.begin(), sections.end(), byNumber);
    }
    sections.erase(
        std::unique(sections.begin(), sections.end(),
                    [](const Section& a, const Section& b) { return a.index == b.index; }),
        sections.end());

    int named = sections.empty() ? 0 : sections.back().index + 1;
    if (count) {
        log.finished = true;
        const int counted = profileNumber(*count);
        if (counted <= 0) {
            log.status = RenameLog::Status::Damaged;
            return log;
        }
        named = counted;
        while (!sections.empty() && sections.back().index >= counted) {
            sections.pop_back();
        }
    }
    if (sections.empty()) {
        log.status = RenameLog::Status::Damaged;
        return log;
    }
    log.status = RenameLog::Status::Read;
    log.missing = named - static_cast<int>(sections.size());
    log.records.reserve(sections.size());
    for (Section& section : sections) {
        log.records.push_back({std::move(section.oldPath).value_or(std::u16string()),
                               std::move(section.newPath).value_or(std::u16string())});
    }
    return log;
}

}  // namespace yolt

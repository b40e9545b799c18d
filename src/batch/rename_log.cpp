#include "batch/rename_log.h"

#include <algorithm>

#include "batch/file_list.h"
#include "platform/file_io.h"
#include "platform/legacy_text.h"
#include "platform/text.h"
#include "store/ini_document.h"
#include "store/ini_encoding.h"
#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::size_t kMaxRecords = kMaxFiles - 1;

// The record index a section name stands for, written as "%d" writes it.
std::optional<std::size_t> recordIndex(std::u16string_view name) {
    if (name.empty() || name.size() > 4 || (name.size() > 1 && name[0] == u'0')) {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (const char16_t c : name) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value < kMaxRecords ? std::optional<std::size_t>(value) : std::nullopt;
}

// A value as the platform's 260-unit buffer gives it.
std::u16string bufferValue(std::u16string_view value) {
    return std::u16string(value.substr(0, kMaxTextLength));
}

}  // namespace

RenameLog readRenameLog(const std::u16string& path) {
    RenameLog log;
    FileRead read = readWholeFile(path);
    if (read.status != FileRead::Status::Read) {
        log.status = read.status == FileRead::Status::Missing ? RenameLog::Status::Missing
                                                              : RenameLog::Status::Unreadable;
        return log;
    }
    log.status = RenameLog::Status::Read;

    struct Slot {
        bool seen = false;
        std::optional<std::u16string> oldPath;
        std::optional<std::u16string> newPath;
    };
    std::vector<Slot> slots;
    Slot* current = nullptr;  // the first section of a record's name, being read
    bool inCount = false;
    std::optional<std::u16string> count;
    bool countSeen = false;
    IniScanner scanner(
        [&](std::u16string_view name) {
            current = nullptr;
            inCount = false;
            if (sameName(name, kCountName)) {
                inCount = !countSeen;
                countSeen = true;
                return;
            }
            const std::optional<std::size_t> index = recordIndex(name);
            if (!index) {
                return;
            }
            if (slots.size() <= *index) {
                slots.resize(*index + 1);
            }
            if (!slots[*index].seen) {
                slots[*index].seen = true;
                current = &slots[*index];
            }
        },
        [&](std::u16string_view key, std::u16string_view value) {
            if (inCount && sameName(key, kCountName) && !count) {
                count = bufferValue(value);
            } else if (current != nullptr && sameName(key, kOldKey) && !current->oldPath) {
                current->oldPath = bufferValue(value);
            } else if (current != nullptr && sameName(key, kNewKey) && !current->newPath) {
                current->newPath = bufferValue(value);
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

    std::size_t size = slots.size();
    if (count) {
        log.finished = true;
        size = std::min(size, static_cast<std::size_t>(std::max(0, profileNumber(*count))));
    }
    log.records.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        log.records.push_back({std::move(slots[i].oldPath).value_or(std::u16string()),
                               std::move(slots[i].newPath).value_or(std::u16string())});
    }
    return log;
}

}  // namespace yolt

#include "batch/profile_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "batch/ini_document.h"
#include "batch/ini_encoding.h"
#include "platform/file_io.h"
#include "platform/text.h"

namespace yolt {
namespace {

// What we last read or wrote of one file. It is trusted only while the file's stamp on disk is
// unchanged, which costs one stat-like call per operation instead of a read and a parse; the
// rename log's thousands of records are written and read back in linear time this way.
struct CachedFile {
    std::optional<FileStamp> stamp;  // nullopt: the file does not exist
    IniEncoding encoding = IniEncoding::Utf8;
    bool exact = true;  // see DecodedIni
    IniDocument document;
    // Kept while the stamp holds, so a run's records each cost one write.
    std::optional<AppendFile> appender;
};

std::unordered_map<std::u16string, CachedFile> theCache;
std::unordered_map<std::u16string, int> theExclusiveFiles;  // path -> how many claims

bool isExclusive(const std::u16string& path) {
    return theExclusiveFiles.contains(path);
}

// The cached file, brought up to date with the disk; nullptr when the file exists but cannot be
// read, which no operation may mistake for a missing file.
CachedFile* current(const std::u16string& path) {
    const auto found = theCache.find(path);
    if (found != theCache.end() && isExclusive(path)) {
        return &found->second;
    }
    const std::optional<FileStamp> stamp = fileStamp(path);
    if (found != theCache.end() && found->second.stamp == stamp) {
        return &found->second;
    }
    CachedFile fresh;
    DecodedIni decoded;
    if (stamp) {
        const std::optional<FileContents> contents = readWholeFile(path);
        if (!contents) {
            theCache.erase(path);
            return nullptr;
        }
        fresh.stamp = contents->stamp;
        decoded = decodeIni(contents->bytes);
    } else {
        decoded.encoding = newIniEncoding();
    }
    fresh.encoding = decoded.encoding;
    fresh.exact = decoded.exact;
    fresh.document = parseIni(std::move(decoded.text));
    CachedFile& entry = theCache[path];
    entry = std::move(fresh);
    return &entry;
}

bool isEmptyFile(const CachedFile& file) {
    return !file.stamp || file.stamp->size == 0;
}

// Carries out `edit`: an append stays an append while the file's encoding can hold the new text;
// anything else replaces the file as a whole, in UTF-16LE when its own encoding cannot hold the
// edit's text or is a code page (which is only ever read, never written back).
bool apply(const std::u16string& path, CachedFile& file, const IniEdit& edit) {
    IniEncoding encoding = file.encoding;
    const bool keepsEncoding = encoding != IniEncoding::Legacy && canHold(encoding, edit.text);
    if (!keepsEncoding) {
        encoding = IniEncoding::Utf16Le;
    }
    const bool empty = isEmptyFile(file);
    if (edit.append && (empty || (keepsEncoding && file.exact))) {
        std::string bytes = encodeIni(encoding, edit.text);
        if (empty) {
            bytes.insert(0, byteOrderMark(encoding));
        }
        if (!file.appender) {
            file.appender.emplace(path);
        }
        const std::optional<FileStamp> stamp = file.appender->append(bytes, !isExclusive(path));
        if (!stamp) {
            theCache.erase(path);
            return false;
        }
        file.stamp = stamp;
        file.encoding = encoding;
        appendIni(file.document, edit.text);
        return true;
    }
    std::u16string text = edit.append ? file.document.text + edit.text : edit.text;
    std::string bytes(byteOrderMark(encoding));
    bytes += encodeIni(encoding, text);
    const std::optional<FileStamp> stamp = replaceWholeFile(path, bytes);
    if (!stamp) {
        theCache.erase(path);
        return false;
    }
    file.stamp = stamp;
    file.encoding = encoding;
    file.exact = true;
    file.document = parseIni(std::move(text));
    file.appender.reset();  // it holds the file that was replaced
    return true;
}

bool holdsLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

bool isBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

// Names are the program's own; these are the ones that could not be found again once written.
bool isSectionName(std::u16string_view name) {
    return !name.empty() && !holdsLineBreak(name) && name.find(u']') == std::u16string_view::npos;
}

bool isKeyName(std::u16string_view name) {
    return !name.empty() && !holdsLineBreak(name) && name.find(u'=') == std::u16string_view::npos &&
           !isBlank(name.front()) && !isBlank(name.back()) && name.front() != u';' &&
           name.front() != u'[';
}

// "%d" with a precision of `minimum` digits, as wsprintfW writes it.
std::u16string digitsOf(int number, std::size_t minimum) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(number);
    if (number < 0) {
        magnitude = 0u - magnitude;
    }
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (digits.size() < minimum) {
        digits.insert(0, minimum - digits.size(), u'0');
    }
    if (number < 0) {
        digits.insert(0, 1, u'-');
    }
    return digits;
}

}  // namespace

std::u16string readText(const std::u16string& file, std::u16string_view section,
                        std::u16string_view key) {
    const CachedFile* cached = current(file);
    if (cached == nullptr) {
        return {};
    }
    const std::optional<std::u16string_view> value = findValue(cached->document, section, key);
    if (!value) {
        return {};
    }
    // The platform's 260-unit buffer: the value is cut, never refused.
    return std::u16string(value->substr(0, kMaxTextLength));
}

int readInt(const std::u16string& file, std::u16string_view section, std::u16string_view key) {
    const std::u16string text = readText(file, section, key);
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at++] == u'-';
    }
    std::int64_t magnitude = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        magnitude = std::min(limit, magnitude * 10 + (text[at] - u'0'));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool writeText(const std::u16string& file, std::u16string_view section, std::u16string_view key,
               std::u16string_view value, ValueForm form) {
    if (holdsLineBreak(value) || !isSectionName(section) || !isKeyName(key)) {
        return false;
    }
    CachedFile* cached = current(file);
    if (cached == nullptr) {
        return false;
    }
    const std::optional<IniEdit> edit = setValue(cached->document, section, key, value, form);
    return !edit || apply(file, *cached, *edit);
}

bool changeSection(const std::u16string& file, std::u16string_view section,
                   std::span<const ProfileChange> changes) {
    if (!isSectionName(section)) {
        return false;
    }
    for (const ProfileChange& change : changes) {
        if ((change.value && holdsLineBreak(*change.value)) || !isKeyName(change.key)) {
            return false;
        }
    }
    CachedFile* cached = current(file);
    if (cached == nullptr) {
        return false;
    }
    // The changes are made one after another on a copy; the file then gets them all at once.
    IniDocument working = cached->document;
    std::u16string appended;
    bool replaced = false;
    for (const ProfileChange& change : changes) {
        std::optional<IniEdit> edit =
            change.value ? setValue(working, section, change.key, *change.value, change.form)
                         : removeKey(working, section, change.key);
        if (!edit) {
            continue;
        }
        if (edit->append) {
            appendIni(working, edit->text);
            appended += edit->text;
        } else {
            working = parseIni(std::move(edit->text));
            replaced = true;
        }
    }
    if (replaced) {
        return apply(file, *cached, IniEdit{false, working.text});
    }
    return appended.empty() || apply(file, *cached, IniEdit{true, std::move(appended)});
}

bool writeTexts(const std::u16string& file, std::u16string_view section,
                std::span<const ProfileEntry> entries, ValueForm form) {
    if (!isSectionName(section)) {
        return false;
    }
    for (const ProfileEntry& entry : entries) {
        if (holdsLineBreak(entry.value) || !isKeyName(entry.key)) {
            return false;
        }
    }
    CachedFile* cached = current(file);
    if (cached == nullptr) {
        return false;
    }
    if (const std::optional<IniEdit> edit = addSection(cached->document, section, entries, form)) {
        return apply(file, *cached, *edit);
    }
    std::vector<ProfileChange> changes;
    for (const ProfileEntry& entry : entries) {
        changes.push_back({entry.key, entry.value, form});
    }
    return changeSection(file, section, changes);
}

bool writeInt(const std::u16string& file, std::u16string_view section, std::u16string_view key,
              int value) {
    return writeText(file, section, key, decimalName(value), ValueForm::Bare);
}

bool deleteKey(const std::u16string& file, std::u16string_view section, std::u16string_view key) {
    CachedFile* cached = current(file);
    if (cached == nullptr) {
        return false;
    }
    const std::optional<IniEdit> edit = removeKey(cached->document, section, key);
    return !edit || apply(file, *cached, *edit);
}

bool deleteSection(const std::u16string& file, std::u16string_view section) {
    CachedFile* cached = current(file);
    if (cached == nullptr) {
        return false;
    }
    const std::optional<IniEdit> edit = removeSection(cached->document, section);
    return !edit || apply(file, *cached, *edit);
}

ExclusiveProfileFile::ExclusiveProfileFile(std::u16string file) : file_(std::move(file)) {
    // What was cached before must still be the file on disk, since it will not be looked at again.
    const auto found = theCache.find(file_);
    if (found != theCache.end() && found->second.stamp != fileStamp(file_)) {
        theCache.erase(found);
    }
    ++theExclusiveFiles[file_];
}

ExclusiveProfileFile::~ExclusiveProfileFile() {
    if (--theExclusiveFiles[file_] == 0) {
        theExclusiveFiles.erase(file_);
        // Its stamp is what this process knew, not necessarily what the disk says.
        theCache.erase(file_);
    }
}

std::u16string decimalName(int number) {
    return digitsOf(number, 1);
}

std::u16string twoDigitName(int number) {
    return digitsOf(number, 2);
}

}  // namespace yolt

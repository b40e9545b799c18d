#include "store/profile_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/file_io.h"
#include "platform/text.h"
#include "store/ini_encoding.h"

namespace yolt {
namespace {

// One file as read for an edit.
struct LoadedFile {
    bool exists = false;
    bool empty = true;
    IniEncoding encoding = IniEncoding::Utf8;
    bool exact = true;  // see DecodedIni
    IniDocument document;
};

// nullopt when the file exists but cannot be read, which no edit may take for a missing file.
std::optional<LoadedFile> load(const std::u16string& path) {
    FileRead read = readWholeFile(path);
    if (read.status == FileRead::Status::Unreadable) {
        return std::nullopt;
    }
    LoadedFile file;
    file.exists = read.status == FileRead::Status::Read;
    file.empty = read.bytes.empty();
    DecodedIni decoded = decodeIni(read.bytes);
    file.encoding = decoded.encoding;
    file.exact = decoded.exact;
    file.document = parseIni(std::move(decoded.text));
    return file;
}

// Carries out `edit`: an append stays an append while the file's encoding can hold the new text;
// anything else replaces the file as a whole, in UTF-16LE when its own encoding cannot hold the
// edit's text or is a code page (which is only ever read, never written back).
bool apply(const std::u16string& path, const LoadedFile& file, const IniEdit& edit) {
    IniEncoding encoding = file.encoding;
    const bool keepsEncoding = encoding != IniEncoding::Legacy && canHold(encoding, edit.text);
    if (!keepsEncoding) {
        if (encoding == IniEncoding::Utf8Bytes) {
            return false;  // in any other form its stray bytes would be lost
        }
        encoding = IniEncoding::Utf16Le;
    }
    if (edit.append && (file.empty || (keepsEncoding && file.exact))) {
        std::string bytes = encodeIni(encoding, edit.text);
        if (file.empty) {
            bytes.insert(0, byteOrderMark(encoding));
        }
        std::optional<AppendFile> appender = AppendFile::open(path);
        return appender && appender->append(bytes);
    }
    const std::u16string text = edit.append ? file.document.text + edit.text : edit.text;
    std::string bytes(byteOrderMark(encoding));
    bytes += encodeIni(encoding, text);
    return replaceWholeFile(path, bytes);
}

// Reads the file, makes the edit `makeEdit` gives for it (nullopt: nothing to change), writes it.
template <typename MakeEdit>
bool edit(const std::u16string& path, MakeEdit makeEdit) {
    const std::optional<LoadedFile> file = load(path);
    if (!file) {
        return false;
    }
    const std::optional<IniEdit> change = makeEdit(file->document);
    return !change || apply(path, *file, *change);
}

bool holdsLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

// Names are the program's own; these are the ones that could not be found again once written.
bool isSectionName(std::u16string_view name) {
    return !name.empty() && !holdsLineBreak(name) && name.find(u']') == std::u16string_view::npos;
}

bool isKeyName(std::u16string_view name) {
    return !name.empty() && !holdsLineBreak(name) && name.find(u'=') == std::u16string_view::npos &&
           !isIniBlank(name.front()) && !isIniBlank(name.back()) && name.front() != u';' &&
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

ProfileFile::ProfileFile(const std::u16string& path) {
    if (std::optional<LoadedFile> file = load(path)) {
        document_ = std::move(file->document);
    }
}

std::u16string ProfileFile::text(std::u16string_view section, std::u16string_view key) const {
    const std::optional<std::u16string_view> value = findValue(document_, section, key);
    if (!value) {
        return {};
    }
    // The platform's 260-unit buffer: the value is cut, never refused.
    return std::u16string(value->substr(0, kMaxTextLength));
}

int ProfileFile::number(std::u16string_view section, std::u16string_view key) const {
    return profileNumber(text(section, key));
}

int profileNumber(std::u16string_view value) {
    std::size_t at = 0;
    while (at < value.size() && isIniBlank(value[at])) {
        ++at;
    }
    bool negative = false;
    if (at < value.size() && (value[at] == u'-' || value[at] == u'+')) {
        negative = value[at++] == u'-';
    }
    std::int64_t magnitude = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    for (; at < value.size() && value[at] >= u'0' && value[at] <= u'9'; ++at) {
        magnitude = std::min(limit, magnitude * 10 + (value[at] - u'0'));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::u16string readText(const std::u16string& file, std::u16string_view section,
                        std::u16string_view key) {
    return ProfileFile(file).text(section, key);
}

int readInt(const std::u16string& file, std::u16string_view section, std::u16string_view key) {
    return ProfileFile(file).number(section, key);
}

bool writeText(const std::u16string& file, std::u16string_view section, std::u16string_view key,
               std::u16string_view value, ValueForm form) {
    if (holdsLineBreak(value) || !isSectionName(section) || !isKeyName(key)) {
        return false;
    }
    return edit(file, [&](const IniDocument& document) {
        return setValue(document, section, key, value, form);
    });
}

bool writeInt(const std::u16string& file, std::u16string_view section, std::u16string_view key,
              int value) {
    return writeText(file, section, key, decimalName(value), ValueForm::Bare);
}

bool changeSection(const std::u16string& file, std::u16string_view section,
                   std::span<const ProfileChange> changes) {
    const SectionChange one[] = {{section, changes}};
    return changeSections(file, one);
}

bool changeSections(const std::u16string& file, std::span<const SectionChange> sections) {
    for (const SectionChange& part : sections) {
        if (!isSectionName(part.section)) {
            return false;
        }
        for (const ProfileChange& change : part.changes) {
            if ((change.value && holdsLineBreak(*change.value)) || !isKeyName(change.key)) {
                return false;
            }
        }
    }
    return edit(file, [&](const IniDocument& document) -> std::optional<IniEdit> {
        // The changes are made one after another on a copy; the file then gets them all at once.
        IniDocument working = document;
        std::u16string appended;
        bool replaced = false;
        for (const SectionChange& part : sections) {
            for (const ProfileChange& change : part.changes) {
                std::optional<IniEdit> next =
                    change.value
                        ? setValue(working, part.section, change.key, *change.value, change.form)
                        : removeKey(working, part.section, change.key);
                if (!next) {
                    continue;
                }
                if (next->append) {
                    appendIni(working, next->text);
                    appended += next->text;
                } else {
                    working = parseIni(std::move(next->text));
                    replaced = true;
                }
            }
        }
        if (replaced) {
            return IniEdit{false, working.text};
        }
        if (appended.empty()) {
            return std::nullopt;
        }
        return IniEdit{true, std::move(appended)};
    });
}

bool deleteKey(const std::u16string& file, std::u16string_view section, std::u16string_view key) {
    return edit(file,
                [&](const IniDocument& document) { return removeKey(document, section, key); });
}

bool deleteSection(const std::u16string& file, std::u16string_view section) {
    return edit(file,
                [&](const IniDocument& document) { return removeSection(document, section); });
}

std::u16string decimalName(int number) {
    return digitsOf(number, 1);
}

std::u16string twoDigitName(int number) {
    return digitsOf(number, 2);
}

}  // namespace yolt

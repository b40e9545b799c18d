// INI files: the settings file (and, for reading, the logs). Behaves as the platform's
// profile-string functions do (GetPrivateProfileStringW and friends) for reading, and differs
// where those lose data: every value written reads back identical, no character is ever
// replaced, and a file is never left half-written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/ini_document.h"

namespace yolt {

// One INI file as it was when read: any number of lookups for one read of the file. A missing
// file, or one that cannot be read, reads as empty.
class ProfileFile {
  public:
    explicit ProfileFile(const std::u16string& path);

    // The stored value without its enclosing quotes, at most kMaxTextLength units; "" when the
    // section or key is missing.
    std::u16string text(std::u16string_view section, std::u16string_view key) const;
    // The stored value read as a decimal number ("42abc" is 42, "abc" is 0); 0 when missing.
    int number(std::u16string_view section, std::u16string_view key) const;

  private:
    IniDocument document_;
};

// A stored value read as a number, as the platform reads it: blanks, a sign, then decimal digits up
// to the first other character ("42abc" is 42, "abc" is 0); beyond the int range it saturates.
int profileNumber(std::u16string_view value);

std::u16string readText(const std::u16string& file, std::u16string_view section,
                        std::u16string_view key);
int readInt(const std::u16string& file, std::u16string_view section, std::u16string_view key);

// Each write reads the file afresh and changes only its own lines: a key replaced in place, a new
// key after the last key of its section, a new section at the end. False when the file cannot be
// read or written; then it is as it was.

// Creates the file, section and key as needed, or replaces the key's value. Refuses a value
// holding CR or LF, which cannot stand on one line.
[[nodiscard]] bool writeText(const std::u16string& file, std::u16string_view section,
                             std::u16string_view key, std::u16string_view value, ValueForm form);
[[nodiscard]] bool writeInt(const std::u16string& file, std::u16string_view section,
                            std::u16string_view key, int value);

// Several changes to one section made as one: the file is written once (appended to, or replaced
// as a whole), never left with only some of them. A value of nullopt removes the key. Each
// change is what writeText or deleteKey would make of it, in order.
struct ProfileChange {
    std::u16string_view key;
    std::optional<std::u16string_view> value;
    ValueForm form = ValueForm::Bare;
};
[[nodiscard]] bool changeSection(const std::u16string& file, std::u16string_view section,
                                 std::span<const ProfileChange> changes);

// Changes to several sections, made as one in the same way.
struct SectionChange {
    std::u16string_view section;
    std::span<const ProfileChange> changes;
};
[[nodiscard]] bool changeSections(const std::u16string& file,
                                  std::span<const SectionChange> sections);

// Removes the key's line; the section header stays.
[[nodiscard]] bool deleteKey(const std::u16string& file, std::u16string_view section,
                             std::u16string_view key);

// Removes the section's header and all its lines.
[[nodiscard]] bool deleteSection(const std::u16string& file, std::u16string_view section);

// Section and key names made from numbers: "%d" and "%.2d".
std::u16string decimalName(int number);
std::u16string twoDigitName(int number);

}  // namespace yolt

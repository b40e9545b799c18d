// INI files: the settings file and the logs. Behaves as the platform's profile-string functions
// do (GetPrivateProfileStringW and friends) for reading, and differs where those lose data:
// every value written reads back identical, no character is ever replaced, and a file is never
// left half-written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yolt {

// How a value is stored. Quoted: always between double quotes (candidate and history texts).
// Bare: as it is, unless it would not read back identical (leading or trailing blanks, or
// enclosing quotes), in which case it too is quoted (log paths, counts).
enum class ValueForm { Quoted, Bare };

// The stored value without its enclosing quotes, at most kMaxTextLength units; "" when the file,
// section or key is missing.
std::u16string readText(const std::u16string& file, std::u16string_view section,
                        std::u16string_view key);

// The stored value read as a decimal number ("42abc" is 42, "abc" is 0); 0 when missing.
int readInt(const std::u16string& file, std::u16string_view section, std::u16string_view key);

// Creates the file, section and key as needed, or replaces the key's value. Refuses (returns
// false, writes nothing) a value holding CR or LF, which cannot stand on one line; also false
// when the file cannot be written.
bool writeText(const std::u16string& file, std::u16string_view section, std::u16string_view key,
               std::u16string_view value, ValueForm form);
// Several changes to one section made as one: the file is written once (appended to, or replaced
// as a whole), never left with only some of them. A value of nullopt removes the key. Each
// change is what writeText or deleteKey would make of it, in order.
struct ProfileChange {
    std::u16string_view key;
    std::optional<std::u16string_view> value;
    ValueForm form = ValueForm::Bare;
};
bool changeSection(const std::u16string& file, std::u16string_view section,
                   std::span<const ProfileChange> changes);

// Several keys of one section written as one operation: a new section (each record of a log is
// one) reaches the file with a single write, without a look at the rest of the file.
struct ProfileEntry {
    std::u16string_view key;
    std::u16string_view value;
};
bool writeTexts(const std::u16string& file, std::u16string_view section,
                std::span<const ProfileEntry> entries, ValueForm form);

bool writeInt(const std::u16string& file, std::u16string_view section, std::u16string_view key,
              int value);

// Removes the key's line; the section header stays.
bool deleteKey(const std::u16string& file, std::u16string_view section, std::u16string_view key);

// Removes the section's header and all its lines.
bool deleteSection(const std::u16string& file, std::u16string_view section);

// While one of these exists for a file, this process is the only one writing it (a run, between
// deleting its logs and finishing them): the store trusts what it read and wrote instead of
// looking at the file before each record. Afterwards the file is read afresh when next used.
class ExclusiveProfileFile {
  public:
    explicit ExclusiveProfileFile(std::u16string file);
    ~ExclusiveProfileFile();
    ExclusiveProfileFile(const ExclusiveProfileFile&) = delete;
    ExclusiveProfileFile& operator=(const ExclusiveProfileFile&) = delete;

  private:
    std::u16string file_;
};

// Section and key names made from numbers: "%d" and "%.2d".
std::u16string decimalName(int number);
std::u16string twoDigitName(int number);

}  // namespace yolt

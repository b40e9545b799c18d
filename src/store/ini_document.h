// The text of one INI file, indexed for lookups, and the edits the profile store makes to it.
// Lines keep their exact text; an edit either appends whole lines or yields the new text. Its
// lines are read and written by the grammar of ini_line.h.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/ini_line.h"

namespace yolt {

struct IniLine {
    std::size_t start = 0;        // offset of the line's first unit in the text
    std::size_t length = 0;       // without its line break
    std::size_t breakLength = 0;  // 2 for CRLF, 1 for CR or LF, 0 for a last line without one
};

struct IniSection {
    std::size_t header = 0;     // line index of "[name]"
    std::size_t lastEntry = 0;  // line index of its last key, or of the header when it has none
    std::size_t end = 0;        // one past its last line: the next header, or the line count
    // Folded name and line of each key, in file order; the first of equal names wins. A list, not
    // a map: sections hold a handful of keys, and a log holds thousands of sections.
    std::vector<std::pair<std::u16string, std::size_t>> keys;
};

struct IniDocument {
    std::u16string text;
    std::vector<IniLine> lines;
    std::vector<IniSection> sections;                              // in file order
    std::unordered_map<std::u16string, std::size_t> sectionIndex;  // folded name -> first section
};

IniDocument parseIni(std::u16string text);

// Adds `more` at the end. It must not continue the last line: either the text is empty or ends
// with a line break, or `more` starts with one.
void appendIni(IniDocument& document, std::u16string_view more);

// The stored value as the platform reads it (blanks trimmed, one pair of enclosing quotes
// removed), not yet cut to any length; nullopt when the section or key is missing.
std::optional<std::u16string_view> findValue(const IniDocument& document,
                                             std::u16string_view section, std::u16string_view key);

// What an edit does to the file: append `text` (whole lines) or replace the text with it.
struct IniEdit {
    bool append = false;
    std::u16string text;
};

// Sets the key to `value`, written so that findValue gives it back; nullopt when the key already
// holds that value and there is nothing to write. A new key goes after the last key of its
// section, a new section at the end; a changed line keeps the key's spelling and line break.
std::optional<IniEdit> setValue(const IniDocument& document, std::u16string_view section,
                                std::u16string_view key, std::u16string_view value, ValueForm form);

// nullopt when there is nothing to remove.
std::optional<IniEdit> removeKey(const IniDocument& document, std::u16string_view section,
                                 std::u16string_view key);
std::optional<IniEdit> removeSection(const IniDocument& document, std::u16string_view section);

}  // namespace yolt

// The text of one INI file, indexed for lookups, and the edits the profile store makes to it.
// Lines keep their exact text; an edit either appends whole lines or yields the new text.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace yolt {

// How a value is stored. Quoted: always between double quotes (candidate and history texts).
// Bare: as it is, unless it would not read back identical (leading or trailing blanks, or
// enclosing quotes), in which case it too is quoted (log paths, counts).
enum class ValueForm { Quoted, Bare };

struct ProfileEntry {
    std::u16string_view key;
    std::u16string_view value;
};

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

// Section and key names compare ignoring the case of ASCII letters: equal names fold equal.
std::u16string foldName(std::u16string_view name);
bool sameName(std::u16string_view a, std::u16string_view b);

// Whether a value is written between double quotes (see ValueForm).
bool isStoredQuoted(std::u16string_view value, ValueForm form);

// The blanks the platform trims around names and values: space and tab.
bool isIniBlank(char16_t unit);

// Reads `text` line by line as the platform reads INI files, without keeping it: `header` hears
// each section's name, `entry` each key and its value (as findValue gives it) of a line inside a
// section. For files too large to index.
template <typename Header, typename Entry>
void scanIni(std::u16string_view text, Header&& header, Entry&& entry);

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

// A new section holding the entries, appended at the end; nullopt when the section exists or
// two entries have the same key.
std::optional<IniEdit> addSection(const IniDocument& document, std::u16string_view section,
                                  std::span<const ProfileEntry> entries, ValueForm form);

// nullopt when there is nothing to remove.
std::optional<IniEdit> removeKey(const IniDocument& document, std::u16string_view section,
                                 std::u16string_view key);
std::optional<IniEdit> removeSection(const IniDocument& document, std::u16string_view section);

// The lines of a section, "[section]" and "key=value", each with CRLF, handed piece by piece to
// `write` (which takes UTF-16 text: it may keep it, or encode it at once): the one form in which
// this program writes INI lines, the settings' and the logs' alike.
template <typename Write>
void writeHeaderLine(Write&& write, std::u16string_view section) {
    write(u"[");
    write(section);
    write(u"]\r\n");
}

template <typename Write>
void writeEntryLines(Write&& write, std::span<const ProfileEntry> entries, ValueForm form) {
    for (const ProfileEntry& entry : entries) {
        const bool quoted = isStoredQuoted(entry.value, form);
        write(entry.key);
        write(quoted ? u"=\"" : u"=");
        write(entry.value);
        write(quoted ? u"\"\r\n" : u"\r\n");
    }
}

// The lines of a new section holding the entries, as text.
std::u16string sectionText(std::u16string_view section, std::span<const ProfileEntry> entries,
                           ValueForm form);

// One line of INI text taken apart.
struct IniLineParts {
    enum class Kind { Blank, Comment, Header, Entry };
    Kind kind = Kind::Blank;
    std::u16string_view name;   // section name of a header, key name of an entry
    std::u16string_view value;  // an entry's value as findValue gives it
};
IniLineParts splitIniLine(std::u16string_view line);

// The lines of an INI file one at a time, as scanIni reads them.
template <typename Header, typename Entry>
class IniScanner {
  public:
    IniScanner(Header header, Entry entry) : header_(header), entry_(entry) {}

    void line(std::u16string_view text) {
        const IniLineParts parts = splitIniLine(text);
        if (parts.kind == IniLineParts::Kind::Header) {
            inSection_ = true;
            header_(parts.name);
        } else if (parts.kind == IniLineParts::Kind::Entry && inSection_) {
            entry_(parts.name, parts.value);
        }
    }

  private:
    Header header_;
    Entry entry_;
    bool inSection_ = false;  // lines before the first header belong to no section
};

// Calls `line` with each line of `text`, without its line break (CRLF, CR or LF).
template <typename Char, typename Line>
void forEachLine(std::basic_string_view<Char> text, Line&& line) {
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) {
            ++end;
        }
        line(text.substr(0, end));
        if (end == text.size()) {
            break;
        }
        const bool crlf =
            text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n');
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
}

template <typename Header, typename Entry>
void scanIni(std::u16string_view text, Header&& header, Entry&& entry) {
    IniScanner scanner(std::ref(header), std::ref(entry));
    forEachLine(text, [&](std::u16string_view line) { scanner.line(line); });
}

}  // namespace yolt

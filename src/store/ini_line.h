// One line of an INI file, as the platform reads it and as this program writes it: the grammar
// the logs are read and written with, a line at a time, and that the document (ini_document.h)
// is indexed with.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace yolt {

// How a value is stored. Quoted: always between double quotes (candidate and history texts).
// Bare: as it is, unless it would not read back identical (leading or trailing blanks, or
// enclosing quotes), in which case it too is quoted (log paths, counts).
enum class ValueForm { Quoted, Bare };

struct ProfileEntry {
    std::u16string_view key;
    std::u16string_view value;
};

// Section and key names compare ignoring the case of ASCII letters: equal names fold equal.
std::u16string foldName(std::u16string_view name);
bool sameName(std::u16string_view a, std::u16string_view b);

// Whether a value is written between double quotes (see ValueForm).
bool isStoredQuoted(std::u16string_view value, ValueForm form);

// The blanks the platform trims around names and values: space and tab.
bool isIniBlank(char16_t unit);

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
    std::u16string_view value;  // an entry's value: blanks trimmed, one pair of quotes removed
};
IniLineParts splitIniLine(std::u16string_view line);

// The lines of an INI file one at a time, as the platform reads them: `header` hears each
// section's name, `entry` each key and its value of a line inside a section.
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

}  // namespace yolt

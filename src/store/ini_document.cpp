/*
 * Indexes INI text by offsets and line numbers, then answers lookups and works out edits from that
 * index. Parsing and appending share one loop, which cuts the text into lines and files them under
 * the latest header. A lookup goes from folded section name to key line, then splits that line
 * again, since values are not stored. Edits leave the document as it is: the caller must apply the
 * returned text, by appendIni or a fresh parse, before later lookups can see it.
 */
#include "store/ini_document.h"

#include <algorithm>

namespace yolt {

namespace {

bool isLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

std::u16string_view lineText(const IniDocument& document, std::size_t index) {
    const IniLine& line = document.lines[index];
    return std::u16string_view(document.text).substr(line.start, line.length);
}

std::size_t lineEnd(const IniDocument& document, std::size_t index) {
    const IniLine& line = document.lines[index];
    return line.start + line.length + line.breakLength;
}

// Expects `at` to be at a line break or at the end, because any unit that does not start a CRLF
// counts as 1. In "a\r\nb", position 1 gives 2.
std::size_t breakLengthAt(std::u16string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

void indexLine(IniDocument& document, std::size_t index) {
    const IniLineParts parts = splitIniLine(lineText(document, index));
    if (parts.kind == IniLineParts::Kind::Header) {
        // emplace keeps an existing entry, so the first of two equal section names stays the one
        // found. It runs before the section is added, while the size is still the new section's
        // index.
        document.sectionIndex.emplace(foldName(parts.name), document.sections.size());
        IniSection& section = document.sections.emplace_back();
        section.header = section.lastEntry = index;
    } else if (parts.kind == IniLineParts::Kind::Entry && !document.sections.empty()) {
        IniSection& section = document.sections.back();
        section.keys.emplace_back(foldName(parts.name), index);
        section.lastEntry = index;
    }
    // Lines before the first header belong to no section that can be named.
    if (!document.sections.empty()) {
        // Blank lines and comments move `end` too, but not `lastEntry`. A header has already
        // opened its own section here, so the previous section's end stays at that header's line.
        document.sections.back().end = index + 1;
    }
}

void addLines(IniDocument& document, std::size_t from) {
    const std::u16string_view text = document.text;
    while (from < text.size()) {
        std::size_t end = from;
        while (end < text.size() && !isLineBreak(text[end])) {
            ++end;
        }
        const IniLine line{from, end - from, breakLengthAt(text, end)};
        // The line goes in first because indexLine reads its text back through document.lines.
        document.lines.push_back(line);
        indexLine(document, document.lines.size() - 1);
        from = end + line.breakLength;
    }
}

bool endsWithLineBreak(const IniDocument& document) {
    return document.text.empty() || isLineBreak(document.text.back());
}

const IniSection* findSection(const IniDocument& document, std::u16string_view name) {
    const auto found = document.sectionIndex.find(foldName(name));
    return found == document.sectionIndex.end() ? nullptr : &document.sections[found->second];
}

std::optional<std::size_t> findEntry(const IniSection& section, std::u16string_view key) {
    const std::u16string folded = foldName(key);
    for (const auto& [name, line] : section.keys) {
        if (name == folded) {
            return line;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const IniDocument& document, std::u16string_view section,
                                   std::u16string_view key) {
    const IniSection* found = findSection(document, section);
    if (found == nullptr) {
        return std::nullopt;
    }
    return findEntry(*found, key);
}

// Adds the quotes that splitIniLine takes off: a bare `"x"` is stored as `""x""` and reads back as
// `"x"`, since one pair is removed.
std::u16string storedForm(std::u16string_view value, ValueForm form) {
    if (isStoredQuoted(value, form)) {
        std::u16string quoted;
        quoted.reserve(value.size() + 2);
        quoted += u'"';
        quoted += value;
        quoted += u'"';
        return quoted;
    }
    return std::u16string(value);
}

IniEdit replaced(const IniDocument& document, std::size_t from, std::size_t to,
                 std::u16string_view with) {
    IniEdit edit;
    const std::u16string_view text = document.text;
    edit.text.reserve(text.size() - (to - from) + with.size());
    edit.text.append(text.substr(0, from));
    edit.text.append(with);
    edit.text.append(text.substr(to));
    return edit;
}

// A new section holding the entries, appended at the end; nullopt when the section exists or
// two entries have the same key.
std::optional<IniEdit> addSection(const IniDocument& document, std::u16string_view section,
                                  std::span<const ProfileEntry> entries, ValueForm form) {
    if (findSection(document, section) != nullptr) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (foldName(entries[i].key) == foldName(entries[j].key)) {
                return std::nullopt;  // the first of two equal keys would win; write each alone
            }
        }
    }
    IniEdit edit{true, {}};
    if (!endsWithLineBreak(document)) {
        edit.text += u"\r\n";
    }
    edit.text += sectionText(section, entries, form);
    return edit;
}

}  // namespace

IniDocument parseIni(std::u16string text) {
    IniDocument document;
    document.text = std::move(text);
    addLines(document, 0);
    return document;
}

void appendIni(IniDocument& document, std::u16string_view more) {
    std::size_t from = document.text.size();
    document.text += more;
    if (!document.lines.empty() && document.lines.back().breakLength == 0) {
        // `more` starts with the break that ends the last line.
        const std::size_t length = breakLengthAt(document.text, from);
        // With text "a=1" and more "\r\nb=2", the last line gets break length 2 and indexing
        // starts at 5; starting at 3 would add a blank line.
        document.lines.back().breakLength = length;
        from += length;
    }
    addLines(document, from);
}

std::optional<std::u16string_view> findValue(const IniDocument& document,
                                             std::u16string_view section, std::u16string_view key) {
    const std::optional<std::size_t> line = findKey(document, section, key);
    if (!line) {
        return std::nullopt;
    }
    // The view points into document.text, so it lasts only until that text changes. A key line
    // without "=" gives an empty value, not nullopt.
    return splitIniLine(lineText(document, *line)).value;
}

std::optional<IniEdit> setValue(const IniDocument& document, std::u16string_view section,
                                std::u16string_view key, std::u16string_view value,
                                ValueForm form) {
    const ProfileEntry only[] = {{key, value}};
    // With one entry there can be no equal keys, so nullopt here means the section exists and the
    // lookup below cannot give null.
    if (auto edit = addSection(document, section, only, form)) {
        return edit;
    }
    std::u16string entry(key);
    entry += u'=';
    entry += storedForm(value, form);
    const std::u16string_view lineBreak = u"\r\n";

    const IniSection* found = findSection(document, section);

    if (const std::optional<std::size_t> existing = findEntry(*found, key)) {
        const std::size_t index = *existing;
        const IniLineParts parts = splitIniLine(lineText(document, index));
        // Compares the value as read, so `k = "5"` set to 5 needs no write, whatever the form.
        if (parts.value == value) {
            return std::nullopt;
        }
        std::u16string line(parts.name);
        line += u'=';
        line += storedForm(value, form);
        const IniLine& old = document.lines[index];
        // The range stops before the line break, which therefore survives. `Key = 1` set to a bare
        // 2 becomes `Key=2`.
        return replaced(document, old.start, old.start + old.length, line);
    }

    // True when nothing, not even a blank line or comment, follows the last key or a keyless
    // header.
    if (found->lastEntry + 1 == document.lines.size()) {
        IniEdit edit{true, {}};
        if (!endsWithLineBreak(document)) {
            edit.text += lineBreak;
        }
        edit.text += entry;
        edit.text += lineBreak;
        return edit;
    }
    entry += lineBreak;
    // A later line exists, so this one has a break and the key starts a line of its own, ahead of
    // blank lines and comments that trail the section.
    const std::size_t at = lineEnd(document, found->lastEntry);
    return replaced(document, at, at, entry);
}

std::optional<IniEdit> removeKey(const IniDocument& document, std::u16string_view section,
                                 std::u16string_view key) {
    const std::optional<std::size_t> line = findKey(document, section, key);
    if (!line) {
        return std::nullopt;
    }
    return replaced(document, document.lines[*line].start, lineEnd(document, *line), u"");
}

std::optional<IniEdit> removeSection(const IniDocument& document, std::u16string_view section) {
    const IniSection* found = findSection(document, section);
    if (found == nullptr) {
        return std::nullopt;
    }
    // `end` is one past the last line, so comments and blank lines up to the next header go too.
    return replaced(document, document.lines[found->header].start,
                    lineEnd(document, found->end - 1), u"");
}

}  // namespace yolt

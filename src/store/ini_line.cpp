/*
 * Splits one INI line into kind, name and value, and builds lines that split back to the same
 * value. The parts are views into the caller's line, with names as spelled; folding is a separate
 * step. isStoredQuoted ties writing to reading: it runs the reader's unquote to learn whether a
 * value needs quotes.
 */
#include "store/ini_line.h"

#include <algorithm>

namespace yolt {

bool isIniBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

namespace {

std::u16string_view trim(std::u16string_view text) {
    while (!text.empty() && isIniBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isIniBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A lone quote or a mixed pair stays, and only the outermost pair goes.
std::u16string_view unquote(std::u16string_view value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// Every section and key name the program uses is ASCII, so folding ASCII letters gives all the
// case-insensitivity it needs.
std::u16string foldName(std::u16string_view name) {
    std::u16string folded(name);
    for (char16_t& unit : folded) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return folded;
}

bool sameName(std::u16string_view a, std::u16string_view b) {
    const auto folded = [](char16_t unit) {
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
    };
    // Sizes are compared first because std::equal gets no end for `b`.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char16_t x, char16_t y) { return folded(x) == folded(y); });
}

bool isStoredQuoted(std::u16string_view value, ValueForm form) {
    const bool blankAtEnd =
        !value.empty() && (isIniBlank(value.front()) || isIniBlank(value.back()));
    // A size change means unquote found a pair: `'x'` stored bare would read back as x.
    return form == ValueForm::Quoted || blankAtEnd || unquote(value).size() != value.size();
}

IniLineParts splitIniLine(std::u16string_view line) {
    using Kind = IniLineParts::Kind;
    line = trim(line);
    if (line.empty()) {
        return {};
    }
    if (line.front() == u';') {
        return {Kind::Comment, {}, {}};
    }
    if (line.front() == u'[') {
        const std::size_t close = line.find(u']');
        if (close != std::u16string_view::npos) {
            // The name ends at the first "]" and is not trimmed; text after it is ignored.
            return {Kind::Header, line.substr(1, close - 1), {}};
        }
        // Without its "]" the line is not a header but an entry of the current section.
    }
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) {
        return {Kind::Entry, line, {}};
    }
    // The first "=" splits, so `k=a=b` gives `a=b`. Trimming comes before unquoting, so blanks
    // inside quotes survive.
    return {Kind::Entry, trim(line.substr(0, equals)), unquote(trim(line.substr(equals + 1)))};
}

std::u16string sectionText(std::u16string_view section, std::span<const ProfileEntry> entries,
                           ValueForm form) {
    std::u16string text;
    // Pieces are joined in call order: section s with k and a quoted v gives `[s]`, then `k="v"`,
    // each with CRLF.
    const auto write = [&](std::u16string_view piece) { text += piece; };
    writeHeaderLine(write, section);
    writeEntryLines(write, entries, form);
    return text;
}

}  // namespace yolt

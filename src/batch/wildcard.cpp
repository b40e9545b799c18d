#include "batch/wildcard.h"

#include "engine/letter_case.h"
#include "platform/text.h"

namespace yolt {
namespace {

// Where the character at `at` ends: a surrogate pair is one character to `?`.
std::size_t characterEnd(std::u16string_view text, std::size_t at) {
    if (at + 1 < text.size() && isSurrogate(text[at]) && isSurrogate(text[at + 1]) &&
        text[at] < 0xDC00 && text[at + 1] >= 0xDC00) {
        return at + 2;
    }
    return at + 1;
}

// Both in one letter case. A `*` that failed is tried again one character further on, from the
// last `*` only: the earlier ones can take no more than they did.
bool matchesFolded(std::u16string_view pattern, std::u16string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::u16string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == u'?') {
            ++p;
            n = characterEnd(name, n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            resume = characterEnd(name, resume);
            n = resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

namespace {

// Japanese input leaves ideographic spaces as easily as plain ones.
bool isPatternBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}

}  // namespace

std::vector<std::u16string> splitPatterns(std::u16string_view text) {
    std::vector<std::u16string> patterns;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(u';', at), text.size());
        std::u16string_view pattern = text.substr(at, end - at);
        while (!pattern.empty() && isPatternBlank(pattern.front())) {
            pattern.remove_prefix(1);
        }
        while (!pattern.empty() && isPatternBlank(pattern.back())) {
            pattern.remove_suffix(1);
        }
        if (!pattern.empty()) {
            patterns.emplace_back(pattern);
        }
        at = end + 1;
    }
    return patterns;
}

bool matchesWildcard(std::u16string_view pattern, std::u16string_view name) {
    return matchesFolded(lowerCase(pattern), lowerCase(name));
}

NameFilter::NameFilter(const std::vector<std::u16string>& patterns) {
    for (const std::u16string& pattern : patterns) {
        if (!pattern.empty()) {
            patterns_.push_back(lowerCase(pattern));
        }
    }
}

bool NameFilter::matches(std::u16string_view name) const {
    if (patterns_.empty()) {
        return false;
    }
    const std::u16string folded = lowerCase(name);
    for (const std::u16string& pattern : patterns_) {
        if (matchesFolded(pattern, folded)) {
            return true;
        }
    }
    return false;
}

}  // namespace yolt

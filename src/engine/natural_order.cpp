#include "engine/natural_order.h"

#include <algorithm>

namespace yolt {
namespace {

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

char16_t folded(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// The end of the run of digits that begins at `at`.
std::size_t digitsEnd(std::u16string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Two runs of digits by their value: leading zeros aside, the longer is the larger, and runs of
// one length compare digit by digit.
int compareNumbers(std::u16string_view a, std::u16string_view b) {
    while (a.size() > 1 && a[0] == u'0') {
        a.remove_prefix(1);
    }
    while (b.size() > 1 && b[0] == u'0') {
        b.remove_prefix(1);
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return sign(a.compare(b));
}

}  // namespace

int naturalCompare(std::u16string_view a, std::u16string_view b) {
    // What the names share compares equal; a run of digits it ends in is compared whole.
    std::size_t same = 0;
    const std::size_t shorter = std::min(a.size(), b.size());
    while (same < shorter && a[same] == b[same]) {
        ++same;
    }
    while (same > 0 && isDigit(a[same - 1])) {
        --same;
    }
    std::size_t i = same;
    std::size_t j = same;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t endA = digitsEnd(a, i);
            const std::size_t endB = digitsEnd(b, j);
            if (const int order = compareNumbers(a.substr(i, endA - i), b.substr(j, endB - j));
                order != 0) {
                return order;
            }
            i = endA;
            j = endB;
            continue;
        }
        if (folded(a[i]) != folded(b[j])) {
            return folded(a[i]) < folded(b[j]) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return sign(a.compare(b));
}

std::string naturalKey(std::u16string_view name) {
    // At most two bytes a unit, and four more a run of digits: at most six a unit.
    std::string key(6 * name.size(), '\0');
    char* next = key.data();
    // Units big end first, so that bytes compare as the units do.
    const auto add = [&](char16_t unit) {
        *next++ = static_cast<char>(unit >> 8);
        *next++ = static_cast<char>(unit & 0xFF);
    };
    for (std::size_t at = 0; at < name.size();) {
        if (!isDigit(name[at])) {
            add(folded(name[at++]));
            continue;
        }
        // A run of digits: a digit (every digit stands alike against other characters), the
        // length of its number and its digits without leading zeros.
        const std::size_t end = digitsEnd(name, at);
        while (at + 1 < end && name[at] == u'0') {
            ++at;
        }
        add(u'0');
        add(static_cast<char16_t>(std::min<std::size_t>(end - at, 0xFFFF)));
        for (; at < end; ++at) {
            add(name[at]);
        }
    }
    key.resize(static_cast<std::size_t>(next - key.data()));
    return key;
}

}  // namespace yolt

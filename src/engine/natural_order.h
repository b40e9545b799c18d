// The order in which people read names: runs of digits compare by their value ("img2" before
// "img10"), other characters without regard to the case of ASCII letters; names equal so far are
// ordered by their code units, so that no two different names tie. The same on every system.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

// Negative, zero or positive, as `a` comes before, is, or comes after `b`.
int naturalCompare(std::u16string_view a, std::u16string_view b);

inline bool naturalLess(std::u16string_view a, std::u16string_view b) {
    return naturalCompare(a, b) < 0;
}

// A key for sorting many names, as bytes to compare as plain bytes (std::string's compare): keys
// compare as their names do in natural order, but for the final tie (names equal but for leading
// zeros or the case of ASCII letters), which the caller breaks by the names' code units.
std::string naturalKey(std::u16string_view name);

}  // namespace yolt

// Names picked by wildcard patterns as Windows' file dialogs write them ("*.jpg;*.png"): `*` for
// any run of characters, `?` for one, everything else itself, letter case aside on every system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yolt {

// The patterns of a list parted by ";", each without the blanks around it (ideographic spaces too);
// empty ones left out.
std::vector<std::u16string> splitPatterns(std::u16string_view text);

// Whether the whole `name` fits `pattern`.
bool matchesWildcard(std::u16string_view pattern, std::u16string_view name);

// A list of patterns, folded to one letter case once for all the names it is asked about.
class NameFilter {
  public:
    explicit NameFilter(const std::vector<std::u16string>& patterns);
    bool empty() const { return patterns_.empty(); }
    // Whether the name fits one of the patterns (never, for an empty list).
    bool matches(std::u16string_view name) const;

  private:
    std::vector<std::u16string> patterns_;
};

}  // namespace yolt

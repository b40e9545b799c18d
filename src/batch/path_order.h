// The order in which people read the paths of a folder tree: folder by folder (a folder's own
// files before those of its subfolders), and in each the names in natural order ("img2" before
// "img10"). The same on every system, whatever order the folders were listed in.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace yolt {

// The indexes of `paths` in that order (of equal paths, either first). Each path is taken apart
// once, not at every comparison.
std::vector<std::size_t> naturalPathOrder(const std::vector<std::u16string_view>& paths);

}  // namespace yolt

/*
 * Sorts the paths once, then numbers them from zero along that order, storing each result at the
 * path's original index.
 */
#include "batch/target_numbers.h"

#include <algorithm>
#include <unordered_map>

#include "batch/path_order.h"
#include "platform/path_parts.h"

namespace yolt {

std::vector<FileNumbers> numberTargets(const std::vector<std::u16string_view>& paths,
                                       const std::vector<std::optional<LocalTime>>& taken) {
    std::vector<FileNumbers> numbers(paths.size());
    const std::vector<std::size_t> order = naturalPathOrder(paths);
    std::unordered_map<std::u16string_view, std::uint64_t> inFolder;
    for (std::size_t place = 0; place < order.size(); ++place) {
        FileNumbers& file = numbers[order[place]];
        file.paths = place;
        // A folder's first lookup inserts zero, and the increment follows the read: a/x, a/y, b/z
        // get 0, 1, 0.
        file.folder = inFolder[folderPart(paths[order[place]])]++;
    }
    // Past this check, an index into `paths` is valid for `taken` too.
    if (taken.size() != paths.size()) {
        return numbers;
    }
    std::vector<std::size_t> byTime;
    for (const std::size_t index : order) {
        if (taken[index]) {
            byTime.push_back(index);
        }
    }
    // Stable: equal times keep their natural path order.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [&](std::size_t a, std::size_t b) { return *taken[a] < *taken[b]; });
    // Untimed files leave no gap: for 9:00, none, 8:00 the first gets 1 and the third 0.
    for (std::size_t place = 0; place < byTime.size(); ++place) {
        numbers[byTime[place]].taken = place;
    }
    return numbers;
}

}  // namespace yolt

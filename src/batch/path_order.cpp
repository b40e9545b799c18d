#include "batch/path_order.h"

#include <algorithm>
#include <unordered_map>

#include "engine/natural_order.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {
namespace {

// The next name of a folder path, from `at` on; `at` moves past it and its separators.
std::u16string_view nextName(std::u16string_view folder, std::size_t& at) {
    const std::size_t end = std::min(folder.find_first_of(kPathSeparators, at), folder.size());
    const std::u16string_view name = folder.substr(at, end - at);
    at = end;
    while (at < folder.size() && kPathSeparators.find(folder[at]) != std::u16string_view::npos) {
        ++at;
    }
    return name;
}

// Folders name by name: one that holds the other comes first.
int compareFolders(std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (const int order = naturalCompare(nextName(a, i), nextName(b, j)); order != 0) {
            return order;
        }
    }
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

}  // namespace

std::vector<std::size_t> naturalPathOrder(const std::vector<std::u16string_view>& paths) {
    // Each folder gets its rank among the folders once, each name its key once: a comparison is
    // then two numbers and two keys, side by side in the item sorted.
    std::unordered_map<std::u16string_view, std::size_t> folderIndex;
    std::vector<std::u16string_view> folders;
    std::vector<std::string> keys;
    keys.reserve(paths.size());
    struct Item {
        std::size_t rank = 0;  // the folder's index until the folders are ranked
        std::string_view key;
        std::size_t index = 0;
    };
    std::vector<Item> items;
    items.reserve(paths.size());
    std::u16string_view lastFolder;
    std::size_t lastIndex = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::u16string_view folder = folderPart(paths[i]);
        // The paths of one folder mostly come together: it is looked up once for them.
        if (i == 0 || !sameText(folder, lastFolder)) {
            const auto [found, added] = folderIndex.try_emplace(folder, folders.size());
            if (added) {
                folders.push_back(folder);
            }
            lastFolder = folder;
            lastIndex = found->second;
        }
        keys.push_back(naturalKey(namePart(paths[i])));
        items.push_back({lastIndex, keys.back(), i});
    }
    std::vector<std::size_t> folderOrder(folders.size());
    for (std::size_t i = 0; i < folderOrder.size(); ++i) {
        folderOrder[i] = i;
    }
    std::sort(folderOrder.begin(), folderOrder.end(), [&](std::size_t a, std::size_t b) {
        const int order = compareFolders(folders[a], folders[b]);
        return order != 0 ? order < 0 : folders[a] < folders[b];
    });
    std::vector<std::size_t> rank(folders.size());
    for (std::size_t i = 0; i < folderOrder.size(); ++i) {
        rank[folderOrder[i]] = i;
    }
    for (Item& item : items) {
        item.rank = rank[item.rank];
    }
    // A total order: only equal paths tie, and which of two equal paths comes first is all one.
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (const int order = a.key.compare(b.key); order != 0) {
            return order < 0;
        }
        return paths[a.index] < paths[b.index];
    });
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        order.push_back(item.index);
    }
    return order;
}

}  // namespace yolt

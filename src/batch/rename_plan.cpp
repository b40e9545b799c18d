#include "batch/rename_plan.h"

#include <algorithm>

#include "batch/path_order.h"
#include "engine/name_transform.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "store/ini_encoding.h"

namespace yolt {
namespace {

Failure failureFor(const std::u16string& path, std::u16string_view newName,
                   const std::u16string& newPath) {
    if (!isLoggable(path) || !isLoggable(newPath)) {
        return Failure::NotLoggable;
    }
    if (!fitsNameLimit(newName)) {
        return Failure::NameTooLong;
    }
    if (!fitsPathLimit(path) || !fitsPathLimit(newPath)) {
        return Failure::PathTooLong;
    }
    if (newName.empty() || newName == u"." || newName == u"..") {
        return Failure::InvalidName;
    }
    return Failure::None;
}

// A file is renamed within its folder: a path too short to hold a folder and a name, or whose only
// separator is its first character, has no folder part to rename it in.
bool hasFolderPart(std::u16string_view path) {
    return path.size() >= 4 && nameStart(path) >= 2;
}

}  // namespace

std::vector<std::optional<RenamePlan>> planRenames(const RenameRule& rule,
                                                   const std::vector<CollectedPath>& paths) {
    NameTransform transform(rule);
    std::vector<std::optional<RenamePlan>> plans(paths.size());
    const auto plan = [&](std::size_t index, std::uint64_t number) {
        const std::u16string& path = paths[index].path;
        if (paths[index].unreadableFolder || !hasFolderPart(path)) {
            return false;
        }
        std::optional<std::u16string> newName = transform.apply(namePart(path), number);
        if (!newName) {
            return false;
        }
        std::u16string newPath = withName(path, *newName);
        const Failure failure = failureFor(path, *newName, newPath);
        plans[index] = RenamePlan{std::move(newPath), failure};
        return true;
    };
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (plan(i, 0)) {
            targets.push_back(i);
        }
    }
    if (transform.numbers()) {
        // Numbers follow the targets in the order people read them, whatever order the walk
        // found them in, and are given before any rename: a rename that fails leaves its unused.
        std::vector<std::u16string_view> targetPaths;
        for (const std::size_t target : targets) {
            targetPaths.push_back(paths[target].path);
        }
        const std::vector<std::size_t> order = naturalPathOrder(targetPaths);
        for (std::size_t number = 0; number < order.size(); ++number) {
            plan(targets[order[number]], number);
        }
    }
    return plans;
}

bool isLoggable(std::u16string_view path) {
    bool surrogates = false;
    for (const char16_t unit : path) {
        if (unit == u'\r' || unit == u'\n') {
            return false;
        }
        surrogates = surrogates || isSurrogate(unit);
    }
    return !surrogates || canHold(newIniEncoding(), path);
}

}  // namespace yolt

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

// Whether a log can hold the text and give it back exactly: no line break, and nothing the
// encoding of the logs cannot carry.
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

// Whether the logs can hold the paths of a folder's files: the folder is looked at once for all of
// them, and each path's name (a separator parts the two, which the encoding takes alone).
class LoggablePaths {
  public:
    bool holds(std::u16string_view path, std::u16string_view newName) {
        const std::u16string_view folder = folderPart(path);
        if (!sameText(folder, folder_)) {
            folder_ = folder;
            folderHeld_ = isLoggable(folder);
        }
        return folderHeld_ && isLoggable(namePart(path)) && isLoggable(newName);
    }

  private:
    std::u16string_view folder_;
    bool folderHeld_ = true;
};

Failure failureFor(LoggablePaths& loggable, const std::u16string& path, std::u16string_view newName,
                   const std::u16string& newPath) {
    if (!loggable.holds(path, newName)) {
        return Failure::NotLoggable;
    }
    if (!fitsNameLimit(newName)) {
        return Failure::NameTooLong;
    }
    if (!fitsPathLimit(path) || !fitsPathLimit(newPath)) {
        return Failure::PathTooLong;
    }
    if (newName.empty()) {
        return Failure::EmptyName;
    }
    if (newName == u"." || newName == u"..") {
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

RenamePlans planRenames(const RenameRule& rule, const std::vector<CollectedPath>& paths,
                        const std::function<bool()>& stopRequested) {
    NameTransform transform(rule);
    LoggablePaths loggable;
    RenamePlans result;
    std::vector<std::optional<RenamePlan>>& plans = result.plans;
    plans.resize(paths.size());
    const auto stop = [&] {
        result.stopped = result.stopped || (stopRequested && stopRequested());
        return result.stopped;
    };
    const auto plan = [&](std::size_t index, std::uint64_t number) {
        const std::u16string& path = paths[index].path;
        if (paths[index].failed() || !hasFolderPart(path)) {
            return false;
        }
        Transformed transformed = transform.apply(namePart(path), number);
        switch (transformed.kind) {
            case Transformed::Kind::NotTarget:
                return false;
            case Transformed::Kind::GaveUp:
                plans[index] = RenamePlan{path, Failure::RegexGaveUp};
                return true;
            case Transformed::Kind::Target:
                break;
        }
        std::u16string newPath = withName(path, transformed.newName);
        const Failure failure = failureFor(loggable, path, transformed.newName, newPath);
        plans[index] = RenamePlan{std::move(newPath), failure};
        return true;
    };
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (stop()) {
            result.unplanned = static_cast<std::size_t>(
                std::count_if(paths.begin() + static_cast<std::ptrdiff_t>(i), paths.end(),
                              [](const CollectedPath& path) { return !path.failed(); }));
            return result;
        }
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
        for (std::size_t number = 0; number < order.size() && !stop(); ++number) {
            plan(targets[order[number]], number);
        }
    }
    return result;
}

}  // namespace yolt

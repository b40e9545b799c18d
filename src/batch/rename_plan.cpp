#include "batch/rename_plan.h"

#include <algorithm>

#include "batch/target_numbers.h"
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
                        const std::function<bool()>& stopRequested, const FactsReader& readFacts,
                        const FactsProgress& progress) {
    NameTransform transform(rule);
    const FactNeeds needs = rule.replacement.needs();
    LoggablePaths loggable;
    RenamePlans result;
    std::vector<std::optional<RenamePlan>>& plans = result.plans;
    plans.resize(paths.size());
    const auto stop = [&] {
        result.stopped = result.stopped || (stopRequested && stopRequested());
        return result.stopped;
    };
    const auto plan = [&](std::size_t index, const FileFacts& facts, const FileNumbers& numbers) {
        const std::u16string& path = paths[index].path;
        if (paths[index].failed() || !hasFolderPart(path)) {
            return false;
        }
        Transformed transformed = transform.apply(namePart(path), facts, numbers);
        switch (transformed.kind) {
            case Transformed::Kind::NotTarget:
                return false;
            case Transformed::Kind::GaveUp:
                plans[index] = RenamePlan{path, Failure::RegexGaveUp};
                return true;
            case Transformed::Kind::NoDateTaken:
                plans[index] = RenamePlan{path, Failure::NoDateTaken};
                return true;
            case Transformed::Kind::NoCreationTime:
                plans[index] = RenamePlan{path, Failure::NoCreationTime};
                return true;
            case Transformed::Kind::NoModificationTime:
                // Every file has one: a file whose times cannot be read is gone.
                plans[index] = RenamePlan{path, Failure::Missing};
                return true;
            case Transformed::Kind::Target:
                break;
        }
        std::u16string newPath = withName(path, transformed.newName);
        const Failure failure = failureFor(loggable, path, transformed.newName, newPath);
        plans[index] = RenamePlan{std::move(newPath), failure};
        return true;
    };
    const auto namedFacts = [&](std::u16string_view path) {
        FileFacts facts;
        if (needs.folder) {
            facts.folderName = folderName(path);
        }
        return facts;
    };
    // First which files are targets, their times not yet read: a file is read only when the rule
    // addresses it.
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (stop()) {
            result.unplanned = static_cast<std::size_t>(
                std::count_if(paths.begin() + static_cast<std::ptrdiff_t>(i), paths.end(),
                              [](const CollectedPath& path) { return !path.failed(); }));
            return result;
        }
        if (plan(i, namedFacts(paths[i].path), {})) {
            targets.push_back(i);
        }
    }
    if (!needs.anyTime() && !transform.numbers()) {
        return result;
    }
    const bool showsFacts = needs.anyTime() || needs.folder;
    const bool byTaken = rule.replacement.numbers(CounterKind::Taken);
    std::vector<FileFacts> facts(showsFacts ? targets.size() : 0);
    std::vector<std::u16string_view> targetPaths;
    std::vector<std::optional<LocalTime>> taken;
    const bool reads = needs.anyTime() && readFacts;
    if (reads && progress) {
        progress(0, targets.size());
    }
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const std::u16string& path = paths[targets[k]].path;
        targetPaths.push_back(path);
        if (!showsFacts) {
            continue;
        }
        if (reads) {
            if (stop()) {
                return result;
            }
            facts[k] = readFacts(path, needs);
            if (progress) {
                progress(k + 1, targets.size());
            }
        }
        facts[k].folderName = namedFacts(path).folderName;
        if (byTaken) {
            taken.push_back(facts[k].taken);
        }
    }
    // Numbers follow the targets in the order people read them (or in which they were taken),
    // whatever order the walk found them in, and are given before any rename: a rename that fails
    // leaves its unused.
    std::vector<FileNumbers> numbers(targets.size());
    if (transform.numbers()) {
        numbers = numberTargets(targetPaths, taken);
    }
    static const FileFacts none;
    for (std::size_t k = 0; k < targets.size() && !stop(); ++k) {
        plan(targets[k], showsFacts ? facts[k] : none, numbers[k]);
    }
    return result;
}

}  // namespace yolt

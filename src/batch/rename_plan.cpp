#include "batch/rename_plan.h"

#include "batch/rename_log.h"
#include "engine/name_transform.h"
#include "platform/path_separator.h"
#include "platform/text.h"

namespace yolt {
namespace {

PlanOutcome outcomeFor(const std::u16string& path, const TransformResult& result,
                       const std::u16string& newPath) {
    if (!isLoggable(path) || !isLoggable(newPath)) {
        return PlanOutcome::NotLoggable;
    }
    if (result.verdict == TransformVerdict::TooLong) {
        return PlanOutcome::NameTooLong;
    }
    if (!fitsTextLength(path) || !fitsTextLength(newPath)) {
        return PlanOutcome::PathTooLong;
    }
    if (result.newName.empty() || result.newName == u"." || result.newName == u"..") {
        return PlanOutcome::InvalidName;
    }
    return PlanOutcome::Rename;
}

}  // namespace

RenamePlan planRename(const RenameRule& rule, const std::u16string& path) {
    const auto split = splitPath(path);
    if (!split) {
        return {};
    }
    const TransformResult result = transformName(split->name, rule);
    if (result.verdict == TransformVerdict::NotTarget) {
        return {};
    }
    std::u16string newPath;
    newPath.reserve(split->folder.size() + 1 + result.newName.size());
    newPath.append(split->folder).append(1, kPathSeparator).append(result.newName);
    return {outcomeFor(path, result, newPath), std::move(newPath)};
}

}  // namespace yolt

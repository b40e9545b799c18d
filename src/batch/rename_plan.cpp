#include "batch/rename_plan.h"

#include "engine/name_transform.h"
#include "platform/files.h"
#include "platform/path_separator.h"
#include "platform/text.h"
#include "store/ini_encoding.h"

namespace yolt {
namespace {

Failure failureFor(const std::u16string& path, const TransformResult& result,
                   const std::u16string& newPath) {
    if (!isLoggable(path) || !isLoggable(newPath)) {
        return Failure::NotLoggable;
    }
    if (result.verdict == TransformVerdict::TooLong || !fitsNameLimit(result.newName)) {
        return Failure::NameTooLong;
    }
    if (!fitsTextLength(path) || !fitsTextLength(newPath)) {
        return Failure::PathTooLong;
    }
    if (result.newName.empty() || result.newName == u"." || result.newName == u"..") {
        return Failure::InvalidName;
    }
    return Failure::None;
}

}  // namespace

std::optional<RenamePlan> planRename(const RenameRule& rule, const std::u16string& path) {
    const auto split = splitPath(path);
    if (!split) {
        return std::nullopt;
    }
    const TransformResult result = transformName(split->name, rule);
    if (result.verdict == TransformVerdict::NotTarget) {
        return std::nullopt;
    }
    std::u16string newPath;
    newPath.reserve(split->folder.size() + 1 + result.newName.size());
    newPath.append(split->folder).append(1, kPathSeparator).append(result.newName);
    const Failure failure = failureFor(path, result, newPath);
    return RenamePlan{std::move(newPath), failure};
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

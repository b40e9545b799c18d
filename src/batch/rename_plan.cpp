#include "batch/rename_plan.h"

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
    if (!fitsTextLength(newName) || !fitsNameLimit(newName)) {
        return Failure::NameTooLong;
    }
    if (!fitsTextLength(path) || !fitsTextLength(newPath)) {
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

std::optional<RenamePlan> planRename(const RenameRule& rule, const std::u16string& path) {
    if (!hasFolderPart(path)) {
        return std::nullopt;
    }
    const std::optional<std::u16string> newName = transformName(namePart(path), rule);
    if (!newName) {
        return std::nullopt;
    }
    std::u16string newPath = withName(path, *newName);
    const Failure failure = failureFor(path, *newName, newPath);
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

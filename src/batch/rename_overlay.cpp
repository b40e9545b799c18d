#include "batch/rename_overlay.h"

#include <optional>

#include "batch/disk.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {

std::u16string RenameOverlay::fileKey(const std::u16string& path) {
    const std::u16string folder(folderPart(path));
    if (folder.empty()) {
        return u"?" + path;
    }
    auto known = folders_.find(folder);
    if (known == folders_.end()) {
        const std::optional<FolderIdentity> identity = disk_.identity(folder);
        std::u16string text =
            identity ? u"#" + hexDigits(identity->volume) + u":" + hexDigits(identity->index)
                     : u"?" + folder;
        known = folders_.emplace(folder, std::move(text)).first;
    }
    return known->second + u'/' + disk_.nameKey(namePart(path));
}

bool RenameOverlay::isThere(const std::u16string& key, const std::u16string& path) const {
    if (claimed_.contains(key)) {
        return true;
    }
    return !vacated_.contains(key) && disk_.exists(path);
}

bool RenameOverlay::exists(const std::u16string& path) {
    return isThere(fileKey(path), path);
}

Failure RenameOverlay::predict(const std::u16string& from, const std::u16string& to) {
    const std::u16string source = fileKey(from);
    const std::u16string target = fileKey(to);
    if (!isThere(source, from)) {
        return vacated_.contains(source) ? Failure::AlreadyRenamed : Failure::Missing;
    }
    if (source == target) {
        return Failure::None;
    }
    if (claimed_.contains(target)) {
        return Failure::TakenByEarlier;
    }
    return isThere(target, to) ? Failure::TargetExists : Failure::None;
}

Failure RenameOverlay::explain(const std::u16string& from, const std::u16string& to,
                               Failure failure) {
    if (failure == Failure::TargetExists && claimed_.contains(fileKey(to))) {
        return Failure::TakenByEarlier;
    }
    if (failure == Failure::Missing && vacated_.contains(fileKey(from))) {
        return Failure::AlreadyRenamed;
    }
    return failure;
}

void RenameOverlay::note(const std::u16string& from, const std::u16string& to) {
    const std::u16string source = fileKey(from);
    const std::u16string target = fileKey(to);
    if (source == target) {
        return;
    }
    claimed_.erase(source);
    vacated_.insert(source);
    vacated_.erase(target);
    claimed_.insert(target);
}

}  // namespace yolt

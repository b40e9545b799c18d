#include "batch/rename_overlay.h"

#include <tuple>

#include "batch/disk.h"
#include "engine/letter_case.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {

RenameOverlay::Place RenameOverlay::placeOf(const std::u16string& path) {
    const std::u16string folder(folderPart(path));
    auto known = folders_.find(folder);
    if (known == folders_.end()) {
        Folder added;
        if (folder.empty()) {
            added.key = u"?";
        } else {
            const std::optional<FolderIdentity> identity = disk_.identity(folder);
            added.key = identity
                            ? u"#" + hexDigits(identity->volume) + u":" + hexDigits(identity->index)
                            : u"?" + folder;
        }
        known = folders_.emplace(folder, std::move(added)).first;
    }
    Place place;
    place.folder = &known->second;
    const std::u16string name = disk_.nameKey(namePart(path));
    // Once the folder's way with letter case is known, only the form it needs is made.
    const std::optional<bool> ignoresCase = place.folder->ignoresCase;
    if (ignoresCase != true) {
        place.exact = place.folder->key + u'/' + name;
    }
    if (ignoresCase != false) {
        place.folded = place.folder->key + u'/' + upperCase(name);
    }
    return place;
}

bool RenameOverlay::onDisk(Place& place, const std::u16string& path) {
    const bool there = disk_.exists(path);
    if (there && !place.folder->ignoresCase) {
        place.folder->ignoresCase = ignoresLetterCase(disk_, path);
    }
    return there;
}

const RenameOverlay::Mark* RenameOverlay::markOf(const Place& place) const {
    const auto& marks = place.ignoresCase() ? folded_ : exact_;
    const auto found = marks.find(place.key());
    return found == marks.end() ? nullptr : &found->second;
}

bool RenameOverlay::isThere(Place& place, const std::u16string& path) {
    std::optional<bool> there;
    if (!place.folder->ignoresCase) {
        there = onDisk(place, path);
    }
    if (const Mark* mark = markOf(place)) {
        return mark->claimed;
    }
    return there ? *there : disk_.exists(path);
}

bool RenameOverlay::exists(const std::u16string& path) {
    Place place = placeOf(path);
    return isThere(place, path);
}

bool RenameOverlay::stands(const std::u16string& path) {
    Place place = placeOf(path);
    if (!place.folder->ignoresCase) {
        static_cast<void>(onDisk(place, path));
    }
    if (const Mark* mark = markOf(place)) {
        return mark->claimed && mark->name == namePart(path);
    }
    return disk_.nameStands(path);
}

Failure RenameOverlay::predict(const std::u16string& from, const std::u16string& to) {
    Place source = placeOf(from);
    Place target = placeOf(to);
    if (!isThere(source, from)) {
        const Mark* mark = markOf(source);
        return mark != nullptr && !mark->claimed ? Failure::AlreadyRenamed : Failure::Missing;
    }
    if (source.key() == target.key()) {
        return Failure::None;
    }
    const Mark* mark = markOf(target);
    if (mark != nullptr && mark->claimed) {
        return Failure::TakenByEarlier;
    }
    return isThere(target, to) ? Failure::TargetExists : Failure::None;
}

Failure RenameOverlay::explain(const std::u16string& from, const std::u16string& to,
                               Failure failure) {
    if (failure == Failure::TargetExists) {
        const Mark* mark = markOf(placeOf(to));
        if (mark != nullptr && mark->claimed) {
            return Failure::TakenByEarlier;
        }
    }
    if (failure == Failure::Missing) {
        const Mark* mark = markOf(placeOf(from));
        if (mark != nullptr && !mark->claimed) {
            return Failure::AlreadyRenamed;
        }
    }
    return failure;
}

void RenameOverlay::note(const std::u16string& from, const std::u16string& to) {
    const Place source = placeOf(from);
    const Place target = placeOf(to);
    const std::u16string name(namePart(to));
    // Until the folder's way with letter case is known, both views are kept, so that it is seen
    // rightly at once when it is.
    // A file renamed to its own name keeps it as it had it before the run; one given its name in
    // other letters has taken that name, whether or not the disk tells the two apart.
    const bool sameName = namePart(from) == name;
    for (auto [marks, oldKey, newKey] : {std::tuple(&exact_, &source.exact, &target.exact),
                                         std::tuple(&folded_, &source.folded, &target.folded)}) {
        if (newKey->empty()) {
            continue;  // a form the folder will never be asked about in
        }
        if (*oldKey != *newKey) {
            (*marks)[*oldKey] = {};
        }
        if (*oldKey != *newKey || !sameName) {
            (*marks)[*newKey] = {true, name};
        }
    }
}

}  // namespace yolt

/*
 * Keeps folders in a map from a normalized path to a Folder, whose `names` holds the entries by
 * name identity and whose `order` holds the same identities as a listing gives them. Methods split
 * a path into folder and name, find the folder through key() and the name through identityOf(), so
 * different spellings of a path reach one entry. A folder with a parent is recorded twice, as an
 * entry there and as a Folder of its own; a file is only an entry. `order` and `names` must change
 * together, since list() looks up each identity of the one in the other.
 */
#include "testing/memory_disk.h"

#include <algorithm>

#include "engine/letter_case.h"
#include "platform/name_identity.h"
#include "platform/path_parts.h"

namespace yolt {

std::u16string MemoryDisk::identityOf(std::u16string_view name) const {
    switch (letterCase_) {
        case LetterCase::AsTheSystem:
            break;
        case LetterCase::Ignored:
        case LetterCase::IgnoredUnsaid:
            return upperCase(name);
        case LetterCase::Kept:
            return std::u16string(name);
    }
    return nameIdentity(name);
}

// With "/" as the separator and letter case ignored, "/d//Sub/" first becomes "/d/Sub" and then
// "/D/SUB".
std::u16string MemoryDisk::key(std::u16string_view path) const {
    std::u16string result;
    result.reserve(path.size());
    bool separator = false;
    for (const char16_t unit : path) {
        const bool isSeparator = kPathSeparators.find(unit) != std::u16string_view::npos;
        if (isSeparator && separator) {
            continue;
        }
        separator = isSeparator;
        result += isSeparator ? kPathSeparator : unit;
    }
    // A lone separator stays, and so does one ending a path that is its own folder part: there it
    // belongs to the path and is not just a trailing one.
    if (result.size() > 1 && result.back() == kPathSeparator &&
        folderPart(result).size() != result.size()) {
        result.pop_back();
    }
    // Each name of the path in the form that tells names apart.
    std::u16string identity;
    std::size_t start = 0;
    // The bound takes in the empty name after a last separator. "/d" is read as "" and "d", joined
    // again by one separator; then `start` is 3, past the size of 2, and the loop ends.
    while (start <= result.size()) {
        std::size_t end = result.find(kPathSeparator, start);
        if (end == std::u16string::npos) {
            end = result.size();
        }
        identity += identityOf(std::u16string_view(result).substr(start, end - start));
        if (end < result.size()) {
            identity += kPathSeparator;
        }
        start = end + 1;
    }
    return identity;
}

// Under IgnoredUnsaid this differs from what the disk itself goes by, so two names with different
// keys here can still collide in rename().
std::u16string MemoryDisk::nameKey(std::u16string_view name) {
    return letterCase_ == LetterCase::IgnoredUnsaid ? nameIdentity(name) : identityOf(name);
}

MemoryDisk::Folder* MemoryDisk::folder(std::u16string_view path) {
    const auto found = folders_.find(key(path));
    return found == folders_.end() ? nullptr : &found->second;
}

// Takes a finished key, not a path. A folder added again keeps its index and contents.
MemoryDisk::Folder& MemoryDisk::makeFolder(const std::u16string& folderKey) {
    auto [found, added] = folders_.try_emplace(folderKey);
    if (added) {
        found->second.index = nextIndex_++;
    }
    return found->second;
}

// Works up the path first: addFolder calls back here for a parent not yet known, until the folder
// part is empty or is the path itself.
void MemoryDisk::add(const std::u16string& path, PathKind kind) {
    const std::u16string folderPath(folderPart(path));
    if (!folderPath.empty() && folderPath != path) {
        addFolder(folderPath);
        Folder& parent = *folder(folderPath);
        const std::u16string name(namePart(path));
        const std::u16string identity = identityOf(name);
        // A name added again keeps its place; a second identity in `order` would list it twice.
        if (!parent.names.contains(identity)) {
            parent.order.push_back(identity);
        }
        parent.names[identity] = {name, kind};
    }
    if (kind == PathKind::Folder) {
        makeFolder(key(path));
    }
}

void MemoryDisk::addFolder(const std::u16string& path) {
    if (folder(path) == nullptr) {
        add(path, PathKind::Folder);
    }
}

void MemoryDisk::addFile(const std::u16string& path) {
    add(path, PathKind::File);
}

// Only list() looks at the error, so kind(), identity() and renames inside the folder go on
// working.
void MemoryDisk::makeUnreadable(const std::u16string& path, SystemError error) {
    addFolder(path);
    folder(path)->unreadable = error;
}

const MemoryDisk::Entry* MemoryDisk::entry(const std::u16string& path) {
    Folder* parent = folder(folderPart(path));
    if (parent == nullptr || folderPart(path).empty()) {
        return nullptr;
    }
    const auto found = parent->names.find(identityOf(namePart(path)));
    return found == parent->names.end() ? nullptr : &found->second;
}

// Folders are looked up first because whatever entry() finds after that is reported as a file.
PathKind MemoryDisk::kind(const std::u16string& path) {
    if (folder(path) != nullptr) {
        return PathKind::Folder;
    }
    return entry(path) != nullptr ? PathKind::File : PathKind::Missing;
}

ListResult MemoryDisk::list(const std::u16string& path,
                            const std::function<void(FolderEntry)>& visit) {
    const Folder* listed = folder(path);
    if (listed == nullptr) {
        return {{2}};  // ENOENT and ERROR_FILE_NOT_FOUND alike
    }
    if (listed->unreadable) {
        return {listed->unreadable};
    }
    // A copy: `visit` may rename in the folder it lists.
    const std::vector<std::u16string> order = listed->order;
    for (const std::u16string& identity : order) {
        const Entry found = listed->names.at(identity);
        visit({found.name, found.kind});
    }
    return {};
}

// The first number is the same for every folder, so the index alone tells them apart.
std::optional<FolderIdentity> MemoryDisk::identity(const std::u16string& path) {
    const Folder* found = folder(path);
    if (found == nullptr) {
        return std::nullopt;
    }
    return FolderIdentity{1, found->index};
}

bool MemoryDisk::exists(const std::u16string& path) {
    return kind(path) != PathKind::Missing;
}

// Compares the addresses of the entries. The null check keeps two missing paths from counting as
// one file.
bool MemoryDisk::sameFile(const std::u16string& a, const std::u16string& b) {
    const Entry* first = entry(a);
    return first != nullptr && first == entry(b);
}

bool MemoryDisk::nameStands(const std::u16string& path) {
    const Entry* found = entry(path);
    return found != nullptr && found->name == namePart(path);
}

// All checks come before the first change, so a failed rename leaves the disk as it was. A folder
// as the source is reported as Missing.
RenameStatus MemoryDisk::rename(const std::u16string& from, const std::u16string& to) {
    const Entry* source = entry(from);
    if (source == nullptr || source->kind != PathKind::File) {
        return {Failure::Missing, {}};
    }
    Folder& oldFolder = *folder(folderPart(from));
    Folder* newFolder = folder(folderPart(to));
    if (newFolder == nullptr || folderPart(to).empty()) {
        return {Failure::Missing, {}};
    }
    if (!fitsNameLimit(namePart(to))) {
        return {Failure::NameTooLong, {}};
    }
    const std::u16string oldIdentity = identityOf(namePart(from));
    const std::u16string newIdentity = identityOf(namePart(to));
    // True for a mere change of letters, such as "a.txt" to "A.txt" with case ignored. The name
    // found at the target is then the file's own and must not count as taken.
    const bool sameFile = &oldFolder == newFolder && oldIdentity == newIdentity;
    if (!sameFile && newFolder->names.contains(newIdentity)) {
        return {Failure::TargetExists, {}};
    }
    // The old entry goes before the new one is set: with equal identities, the other order would
    // erase the new one.
    oldFolder.names.erase(oldIdentity);
    const auto place = std::find(oldFolder.order.begin(), oldFolder.order.end(), oldIdentity);
    if (&oldFolder == newFolder) {
        *place = newIdentity;  // a renamed file keeps its place in the listing
    } else {
        oldFolder.order.erase(place);
        newFolder->order.push_back(newIdentity);
    }
    newFolder->names[newIdentity] = {std::u16string(namePart(to)), PathKind::File};
    return {};
}

RenameStatus MemoryDisk::finishRename(const std::u16string&, const std::u16string&) {
    return {Failure::Missing, {}};
}

RenameStatus CaseBlindDisk::rename(const std::u16string& from, const std::u16string& to) {
    // Matched by the target exactly as written, before the source is looked at.
    if (const auto failed = failedRenames.find(to); failed != failedRenames.end()) {
        return failed->second;
    }
    if (from != to && sameFile(from, to)) {
        return {};
    }
    return MemoryDisk::rename(from, to);
}

// "/d/a.txt" becomes "C:\d\a.txt" on Windows and stays as it is where the separator is "/".
std::u16string memoryPath(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& unit : result) {
        unit = unit == u'/' ? kPathSeparator : unit;
    }
    if (kPathSeparator == u'\\') {
        result.insert(0, u"C:");  // a path of Windows' own begins with its drive
    }
    return result;
}

}  // namespace yolt

/*
 * Turns one walk of the disk into maps and then answers a preview's questions from those maps
 * alone. While take() runs, the walk talks to a Recorder, which asks the real disk and writes
 * kinds, listings, identities and names into the snapshot as it goes. Whether a name is taken,
 * stands as written or is the same file as another is not recorded but worked out from the names
 * held per folder. Those names are compared by keys, whose form changes once a folder is found to
 * ignore letter case.
 */
#include "batch/disk_snapshot.h"

#include "batch/file_list.h"
#include "batch/own_files.h"
#include "engine/letter_case.h"
#include "platform/name_identity.h"
#include "platform/path_parts.h"

namespace yolt {

// Passes every question on to the disk and keeps the answer.
class DiskSnapshot::Recorder : public Disk {
  public:
    Recorder(Disk& disk, DiskSnapshot& snapshot) : disk_(disk), snapshot_(snapshot) {}

    PathKind kind(const std::u16string& path) override {
        const PathKind kind = disk_.kind(path);
        snapshot_.kinds_[path] = kind;
        return kind;
    }

    // Every entry the disk lists is kept, also those the walk passes over (once its list is full,
    // or stopped): any of them makes a new name taken.
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        // This reference stays valid even if `visit` lists further folders, because an
        // unordered_map does not move its elements when it grows.
        Listing& listing = snapshot_.listings_[folder];
        // A folder listed a second time replaces its entries rather than doubling them.
        listing.entries.clear();
        listing.result = disk_.list(folder, [&](FolderEntry entry) {
            listing.entries.push_back(entry);
            // The name is noted before the entry is moved from.
            snapshot_.noteName(childPath(folder, entry.name));
            visit(std::move(entry));
        });
        // Any name with letters tells how the folder's file system takes letter case.
        for (const FolderEntry& entry : listing.entries) {
            // A name without letters, such as "123", gives nullopt and the next one is tried; the
            // first that can tell decides for the whole folder.
            if (const std::optional<bool> ignores =
                    ignoresLetterCase(disk_, childPath(folder, entry.name))) {
                if (*ignores) {
                    snapshot_.ignoreCaseIn(folder, listing.entries);
                }
                break;
            }
        }
        return listing.result;
    }

    // The disk is asked once per spelling of a folder, and an answer of nullopt is remembered too.
    std::optional<FolderIdentity> identity(const std::u16string& folder) override {
        const auto known = snapshot_.identities_.find(folder);
        if (known != snapshot_.identities_.end()) {
            return known->second;
        }
        return snapshot_.identities_[folder] = disk_.identity(folder);
    }

    // These answers pass through unrecorded: the snapshot derives its own from names_.
    bool exists(const std::u16string& path) override { return disk_.exists(path); }
    std::u16string nameKey(std::u16string_view name) override { return disk_.nameKey(name); }
    bool sameFile(const std::u16string& a, const std::u16string& b) override {
        return disk_.sameFile(a, b);
    }
    bool nameStands(const std::u16string& path) override { return disk_.nameStands(path); }

    RenameStatus rename(const std::u16string&, const std::u16string&) override {
        return {Failure::RenameFailed, {}};
    }
    RenameStatus finishRename(const std::u16string&, const std::u16string&) override {
        return {Failure::RenameFailed, {}};
    }

  private:
    Disk& disk_;
    DiskSnapshot& snapshot_;
};

DiskSnapshot DiskSnapshot::take(const std::vector<std::u16string>& paths, const ProgramFiles& files,
                                Disk& disk, std::optional<std::size_t> fileLimit,
                                const std::function<bool()>& stopRequested) {
    DiskSnapshot snapshot;
    Recorder recorder(disk, snapshot);
    const OwnFiles own(files, recorder);
    FileList list;
    list.limit = fileLimit;
    for (const std::u16string& path : paths) {
        collectFiles(recorder, own, path, list, stopRequested);
    }
    // A stopped walk returns before the folders beside given files and the identities are
    // gathered, so such a snapshot is incomplete.
    if (list.stopped) {
        snapshot.stopped_ = true;
        return snapshot;
    }
    // A new name is taken or free by what else its folder holds.
    for (const std::u16string& path : paths) {
        // A path whose kind the walk did not ask for is passed over like a missing one.
        const auto kind = snapshot.kinds_.find(path);
        if (kind == snapshot.kinds_.end() || kind->second == PathKind::Missing) {
            continue;
        }
        // Noted on its own account, so that the path exists in the snapshot even when its folder
        // cannot be listed.
        snapshot.noteName(path);
        const std::u16string folder(folderPart(path));
        // With files/a and files/b both given, the folder is listed for the first and found in
        // listings_ for the second.
        if (kind->second == PathKind::File && !folder.empty() &&
            !snapshot.listings_.contains(folder)) {
            static_cast<void>(recorder.list(folder, [](const FolderEntry&) {}));
        }
    }
    // The preview tells files apart by their folder's identity.
    for (const CollectedPath& entry : list.entries) {
        static_cast<void>(recorder.identity(std::u16string(folderPart(entry.path))));
    }
    return snapshot;
}

// Keys can be compared only within one folder, as the form depends on ignoresCase. Stored keys and
// looked-up names must both come through here.
std::u16string DiskSnapshot::Names::keyOf(std::u16string_view name) const {
    return ignoresCase ? upperCase(nameIdentity(name)) : nameIdentity(name);
}

void DiskSnapshot::noteName(const std::u16string& path) {
    Names& names = names_[std::u16string(folderPart(path))];
    const std::u16string_view name = namePart(path);
    names.keys.insert(names.keyOf(name));
    if (names.ignoresCase) {
        names.listed.emplace(name);
    }
}

void DiskSnapshot::ignoreCaseIn(const std::u16string& folder,
                                const std::vector<FolderEntry>& entries) {
    // The folder part of an invented child gives the key in the same spelling noteName uses, so
    // both reach one Names.
    Names& names = names_[std::u16string(folderPart(childPath(folder, u"-")))];
    // Once switched, noteName fills both sets itself, so a later call has nothing to add.
    if (names.ignoresCase) {
        return;
    }
    names.ignoresCase = true;
    std::unordered_set<std::u16string> keys;
    for (const std::u16string& key : names.keys) {
        // The keys already went through nameIdentity, so upper-casing them gives what keyOf now
        // returns. Keys that differed only in case merge here; `listed` keeps the separate
        // spellings.
        keys.insert(upperCase(key));
    }
    names.keys = std::move(keys);
    for (const FolderEntry& entry : entries) {
        names.listed.insert(entry.name);
    }
    lastNames_ = nullptr;
}

// A preview asks about one folder again and again: it is looked up once.
const DiskSnapshot::Names* DiskSnapshot::namesIn(std::u16string_view folder) {
    // The null test matters on the first call: lastFolder_ starts empty and would otherwise match
    // an empty folder part without a lookup. It also means a folder that was not found is looked
    // up afresh each time.
    if (!lastNames_ || folder != lastFolder_) {
        const auto found = names_.find(std::u16string(folder));
        lastFolder_ = folder;
        lastNames_ = found == names_.end() ? nullptr : &found->second;
    }
    return lastNames_;
}

PathKind DiskSnapshot::kind(const std::u16string& path) {
    const auto known = kinds_.find(path);
    if (known != kinds_.end()) {
        return known->second;
    }
    // A path the walk did not ask about is judged by its name alone, so a subfolder known only
    // from a listing reads as File here.
    return exists(path) ? PathKind::File : PathKind::Missing;
}

ListResult DiskSnapshot::list(const std::u16string& folder,
                              const std::function<void(FolderEntry)>& visit) {
    const auto listed = listings_.find(folder);
    if (listed == listings_.end()) {
        return {};
    }
    // A listing that failed part way is replayed the same way: the entries it gave, then its
    // result.
    for (const FolderEntry& entry : listed->second.entries) {
        visit(entry);
    }
    return listed->second.result;
}

std::optional<FolderIdentity> DiskSnapshot::identity(const std::u16string& folder) {
    const auto known = identities_.find(folder);
    return known == identities_.end() ? std::nullopt : known->second;
}

bool DiskSnapshot::exists(const std::u16string& path) {
    const Names* names = namesIn(folderPart(path));
    return names != nullptr && names->keys.contains(names->keyOf(namePart(path)));
}

// Where case is ignored, "a.JPG" exists if "a.jpg" was listed, but only "a.jpg" stands. Elsewhere
// the two questions have one answer.
bool DiskSnapshot::nameStands(const std::u16string& path) {
    const Names* names = namesIn(folderPart(path));
    if (names == nullptr || !names->ignoresCase) {
        return exists(path);
    }
    return names->listed.contains(std::u16string(namePart(path)));
}

std::u16string DiskSnapshot::nameKey(std::u16string_view name) {
    // Without a folder there is no telling whether case counts, so it is not folded here, unlike
    // in keyOf.
    return nameIdentity(name);
}

bool DiskSnapshot::sameFile(const std::u16string& a, const std::u16string& b) {
    // That `a` exists also guarantees namesIn finds its folder below, so the pointer needs no
    // check. `b` needs no test of its own, since an equal key means it exists too.
    if (!exists(a) || folderPart(a) != folderPart(b)) {
        return false;
    }
    const Names* names = namesIn(folderPart(a));
    return names->keyOf(namePart(a)) == names->keyOf(namePart(b));
}

RenameStatus DiskSnapshot::rename(const std::u16string&, const std::u16string&) {
    return {Failure::RenameFailed, {}};
}

RenameStatus DiskSnapshot::finishRename(const std::u16string&, const std::u16string&) {
    return {Failure::RenameFailed, {}};
}

}  // namespace yolt

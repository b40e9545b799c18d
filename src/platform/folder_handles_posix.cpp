#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>
#include <vector>

#include "platform/files_posix.h"
#include "platform/folder_handles.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {
namespace {

// Enough for a walk down a deep tree and the folders a run moves between, well within the
// descriptors a process may have.
constexpr std::size_t kMostOpen = 64;

FolderIdentity identityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// One spelling for the folder of many paths: "a//b/" is "a/b".
std::string folderKey(std::u16string_view folder) {
    std::string key;
    for (const char byte : toUtf8(folder)) {
        if (!(byte == '/' && !key.empty() && key.back() == '/')) {
            key += byte;
        }
    }
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

}  // namespace

struct FolderHandles::Open {
    struct Handle {
        int fd = -1;
        std::uint64_t used = 0;
    };
    // A listing under way, and the folder it has just handed out (empty for any other entry).
    struct Listing {
        std::string key;
        int fd = -1;
        std::string folderKey;
        std::string folderName;
    };
    std::unordered_map<std::string, Handle> handles;
    std::unordered_map<std::string, FolderIdentity> listed;  // the folders the walk saw
    std::vector<Listing> listings;                           // the innermost last
    std::uint64_t clock = 0;
    bool replaced = false;  // the last folder asked for was not the one listed
    // The folder of the last rename, as its path spelled it: a run renames folder by folder.
    std::u16string lastFolder;
    Handle* last = nullptr;

    ~Open() {
        for (const auto& [key, handle] : handles) {
            ::close(handle.fd);
        }
    }

    void evictOne() {
        auto oldest = handles.begin();
        for (auto handle = handles.begin(); handle != handles.end(); ++handle) {
            if (handle->second.used < oldest->second.used) {
                oldest = handle;
            }
        }
        if (&oldest->second == last) {
            last = nullptr;
            lastFolder.clear();
        }
        ::close(oldest->second.fd);
        handles.erase(oldest);
    }

    // A folder a listing under way has just handed out as a folder itself is opened in that
    // listing, never through a link put in its place since; any other by its path.
    int openNamed(const std::string& key) {
        if (!listings.empty() && listings.back().folderKey == key) {
            const int fd = openat(listings.back().fd, listings.back().folderName.c_str(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            replaced = fd < 0 && (errno == ELOOP || errno == ENOTDIR);
            return fd;
        }
        return openFolder(key);
    }

    // The open folder, or null (with `replaced` set when it is not the folder the walk listed).
    Handle* folder(const std::string& key) {
        replaced = false;
        if (const auto found = handles.find(key); found != handles.end()) {
            found->second.used = ++clock;
            return &found->second;
        }
        const int fd = openNamed(key);
        if (fd < 0) {
            return nullptr;
        }
        struct stat info;
        const auto seen = listed.find(key);
        if (fstat(fd, &info) != 0 || (seen != listed.end() && seen->second != identityOf(info))) {
            replaced = seen != listed.end();
            ::close(fd);
            return nullptr;
        }
        if (handles.size() >= kMostOpen) {
            evictOne();
        }
        return &(handles[key] = {fd, ++clock});
    }
};

FolderHandles::FolderHandles() : open_(std::make_unique<Open>()) {}

FolderHandles::~FolderHandles() = default;

std::optional<FolderIdentity> FolderHandles::identity(const std::u16string& folder) {
    const std::string key = folderKey(folder);
    const Open::Handle* handle = open_->folder(key);
    struct stat info;
    if (handle == nullptr || fstat(handle->fd, &info) != 0) {
        return std::nullopt;
    }
    open_->listed.try_emplace(key, identityOf(info));
    return identityOf(info);
}

ListResult FolderHandles::list(const std::u16string& folder,
                               const std::function<void(FolderEntry)>& visit) {
    std::string key = folderKey(folder);
    const Open::Handle* handle = open_->folder(key);
    if (handle == nullptr) {
        return {lastSystemError(), open_->replaced};
    }
    // A description of its own: the kept handle's reading position stays where it was.
    const int fd = openat(handle->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return {lastSystemError()};
    }
    const std::size_t depth = open_->listings.size();
    open_->listings.push_back({std::move(key), fd, {}, {}});
    const SystemError error = listOpenFolder(fd, [&](FolderEntry entry) {
        // Deeper listings may have moved the vector meanwhile.
        Open::Listing& listing = open_->listings[depth];
        listing.folderKey.clear();
        if (entry.kind == PathKind::Folder) {
            listing.folderName = toUtf8(entry.name);
            listing.folderKey = listing.key;
            if (!listing.folderKey.ends_with('/')) {
                listing.folderKey += '/';
            }
            listing.folderKey += listing.folderName;
        }
        visit(std::move(entry));
    });
    open_->listings.pop_back();
    return {error};
}

RenameResult FolderHandles::rename(const std::u16string& from, const std::u16string& to) {
    if (sameText(from, to)) {
        return renameFile(from, to);
    }
    const std::u16string_view sourceFolder = folderPart(from);
    Open::Handle* source = open_->last;
    if (source != nullptr && sameText(sourceFolder, open_->lastFolder)) {
        // Marked as used like any other, so opening the target folder does not close it.
        source->used = ++open_->clock;
    } else {
        source = open_->folder(folderKey(sourceFolder));
        open_->last = source;
        open_->lastFolder = source == nullptr ? std::u16string() : std::u16string(sourceFolder);
    }
    if (source == nullptr) {
        return {open_->replaced ? RenameError::FolderReplaced : RenameError::Missing,
                lastSystemError()};
    }
    const std::u16string_view targetFolder = folderPart(to);
    const Open::Handle* target =
        sameText(targetFolder, sourceFolder) ? source : open_->folder(folderKey(targetFolder));
    if (target == nullptr) {
        return {open_->replaced ? RenameError::FolderReplaced : RenameError::Missing,
                lastSystemError()};
    }
    // Kept from call to call: a run renames thousands of files, one after another.
    thread_local std::string oldName;
    thread_local std::string newName;
    oldName.clear();
    newName.clear();
    appendUtf8(oldName, namePart(from));
    appendUtf8(newName, namePart(to));
    return renameAt(source->fd, oldName.c_str(), target->fd, newName.c_str());
}

}  // namespace yolt

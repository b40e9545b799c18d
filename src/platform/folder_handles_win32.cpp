#include <windows.h>

#include <unordered_map>
#include <vector>

#include "platform/folder_handles.h"
#include "platform/name_identity.h"
#include "platform/path_parts.h"
#include "platform/wide.h"

namespace yolt {
namespace {

constexpr std::size_t kMostOpen = 64;

// One spelling for the folder of many paths: "C:\a\\b\" is "C:\A\B" (Windows names ignore case).
std::u16string folderKey(std::u16string_view folder) {
    std::u16string key;
    for (const char16_t unit : folder) {
        const char16_t next = unit == u'/' ? u'\\' : unit;
        if (!(next == u'\\' && !key.empty() && key.back() == u'\\')) {
            key += next;
        }
    }
    while (key.size() > 1 && key.back() == u'\\' && key[key.size() - 2] != u':') {
        key.pop_back();
    }
    return nameIdentity(key);
}

}  // namespace

struct FolderHandles::Open {
    struct Handle {
        HANDLE handle = INVALID_HANDLE_VALUE;
        FolderIdentity identity;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::u16string, Handle> handles;
    std::unordered_map<std::u16string, FolderIdentity> listed;  // the folders the walk saw
    // For each listing under way (the innermost last), the key of the folder it has just handed
    // out as a folder itself; empty for any other entry.
    std::vector<std::u16string> listings;
    std::uint64_t clock = 0;
    bool replaced = false;

    ~Open() {
        for (const auto& [key, handle] : handles) {
            CloseHandle(handle.handle);
        }
    }

    void evictOne() {
        auto oldest = handles.begin();
        for (auto handle = handles.begin(); handle != handles.end(); ++handle) {
            if (handle->second.used < oldest->second.used) {
                oldest = handle;
            }
        }
        CloseHandle(oldest->second.handle);
        handles.erase(oldest);
    }

    // The folder held open, without delete sharing: no one renames or deletes it meanwhile.
    // Null (with `replaced` set when it is not the folder the walk listed) when it cannot be.
    const Handle* folder(const std::u16string& path) {
        replaced = false;
        const std::u16string key = folderKey(path);
        if (const auto found = handles.find(key); found != handles.end()) {
            found->second.used = ++clock;
            return &found->second;
        }
        // A folder a listing under way has just handed out as a folder itself is opened as one,
        // never through a link or a junction put in its place since.
        const bool asListed = !listings.empty() && listings.back() == key;
        const HANDLE handle = CreateFileW(
            wide(systemPath(path.empty() ? u"." : path)), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
            nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS | (asListed ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return nullptr;
        }
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(handle, &info)) {
            CloseHandle(handle);
            return nullptr;
        }
        if (asListed && ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
            replaced = true;
            CloseHandle(handle);
            SetLastError(ERROR_CANT_RESOLVE_FILENAME);
            return nullptr;
        }
        const FolderIdentity identity{
            info.dwVolumeSerialNumber,
            (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
        if (const auto seen = listed.find(key); seen != listed.end() && seen->second != identity) {
            replaced = true;
            CloseHandle(handle);
            return nullptr;
        }
        if (handles.size() >= kMostOpen) {
            evictOne();
        }
        return &(handles[key] = {handle, identity, ++clock});
    }
};

FolderHandles::FolderHandles() : open_(std::make_unique<Open>()) {}

FolderHandles::~FolderHandles() = default;

std::optional<FolderIdentity> FolderHandles::identity(const std::u16string& folder) {
    const Open::Handle* handle = open_->folder(folder);
    if (handle == nullptr) {
        return std::nullopt;
    }
    open_->listed.try_emplace(folderKey(folder), handle->identity);
    return handle->identity;
}

ListResult FolderHandles::list(const std::u16string& folder,
                               const std::function<void(FolderEntry)>& visit) {
    // Listed by its path once held open: it cannot be replaced meanwhile.
    if (open_->folder(folder) == nullptr) {
        return {lastSystemError(), open_->replaced};
    }
    const std::size_t depth = open_->listings.size();
    open_->listings.emplace_back();
    const SystemError error = forEachEntry(folder, [&](FolderEntry entry) {
        // Deeper listings may have moved the vector meanwhile.
        open_->listings[depth] = entry.kind == PathKind::Folder
                                     ? folderKey(childPath(folder, entry.name))
                                     : std::u16string();
        visit(std::move(entry));
    });
    open_->listings.pop_back();
    return {error};
}

RenameResult FolderHandles::rename(const std::u16string& from, const std::u16string& to) {
    for (const std::u16string_view folder : {folderPart(from), folderPart(to)}) {
        if (open_->folder(std::u16string(folder)) == nullptr) {
            return {open_->replaced ? RenameError::FolderReplaced : RenameError::Missing,
                    lastSystemError()};
        }
    }
    return renameFile(from, to);
}

}  // namespace yolt

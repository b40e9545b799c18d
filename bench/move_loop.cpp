// The bare loop that bench/wine-bench measures yolt-cli.exe against: list a folder, then move
// every file whose name holds SEARCH to the name with its first occurrence replaced, with the
// flags the program's own renames use (write-through, never replacing an existing file).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        fwprintf(stderr, L"usage: move_loop FOLDER SEARCH REPLACEMENT\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    const std::wstring search = argv[2];
    const std::wstring replacement = argv[3];
    WIN32_FIND_DATAW found;
    const HANDLE listing = FindFirstFileW((folder + L"\\*.*").c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE) {
        fwprintf(stderr, L"move_loop: cannot list %ls\n", argv[1]);
        return 1;
    }
    // Listed in full first, so that a moved file is never met again in the same listing.
    std::vector<std::wstring> names;
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
    int failed = 0;
    for (const std::wstring& name : names) {
        const std::size_t at = name.find(search);
        if (name == L"." || name == L".." || at == std::wstring::npos) {
            continue;
        }
        std::wstring renamed = name;
        renamed.replace(at, search.size(), replacement);
        const std::wstring from = folder + L"\\" + name;
        const std::wstring to = folder + L"\\" + renamed;
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
            ++failed;
        }
    }
    if (failed != 0) {
        fwprintf(stderr, L"move_loop: %d files not moved\n", failed);
    }
    return failed == 0 ? 0 : 1;
}

// The bare loop that the benchmarks measure the command line against: list a folder and its
// subfolders, then rename every file whose name holds SEARCH, replacing its first occurrence,
// with renameat2 (never replacing an existing file), as the command line's run does.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>

#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: rename_loop FOLDER SEARCH REPLACEMENT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string search = argv[2];
    const std::string replacement = argv[3];
    // Every file first, as the command line collects them before its first rename.
    std::vector<std::pair<std::string, std::string>> files;  // folder, name
    std::vector<std::string> folders = {folder};
    while (!folders.empty()) {
        const std::string current = folders.back();
        folders.pop_back();
        DIR* listing = opendir(current.c_str());
        if (listing == nullptr) {
            perror(current.c_str());
            return 1;
        }
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (entry->d_type == DT_DIR) {
                if (name != "." && name != "..") {
                    folders.push_back(current + "/" + name);
                }
            } else {
                files.emplace_back(current, name);
            }
        }
        closedir(listing);
    }
    int failed = 0;
    for (const auto& [where, name] : files) {
        const std::size_t at = name.find(search);
        if (at == std::string::npos) {
            continue;
        }
        std::string renamed = name;
        renamed.replace(at, search.size(), replacement);
        const std::string from = where + "/" + name;
        const std::string to = where + "/" + renamed;
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

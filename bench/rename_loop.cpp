// The bare loop that bench/cli-bench measures the command line against: list a folder, then
// rename every file whose name holds SEARCH, replacing its first occurrence, with renameat2
// (never replacing an existing file), as the command line's run does.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: rename_loop FOLDER SEARCH REPLACEMENT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string search = argv[2];
    const std::string replacement = argv[3];
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        perror(argv[1]);
        return 1;
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        names.emplace_back(entry->d_name);
    }
    closedir(listing);
    int failed = 0;
    for (const std::string& name : names) {
        const std::size_t at = name.find(search);
        if (at == std::string::npos) {
            continue;
        }
        std::string renamed = name;
        renamed.replace(at, search.size(), replacement);
        const std::string from = folder + "/" + name;
        const std::string to = folder + "/" + renamed;
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

// The program's four files, named after the program's own path, and the argument paths it was
// started with. Both are set once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yolt {

struct ProgramFiles {
    std::u16string basePath;     // the program path without its last four characters (".exe")
    std::u16string settings;     // basePath + ".ini"
    std::u16string renameLog;    // basePath + ".log.ini"
    std::u16string errorLog;     // basePath + ".err.ini"
    std::u16string undoScratch;  // basePath + ".und.ini"
};

// The last four characters are dropped unchecked; a shorter path gives an empty base path.
// Relative paths stay relative and resolve against the current folder.
ProgramFiles deriveProgramFiles(std::u16string_view programPath);

// Also makes basePath the caption of every warning.
void setProgramFiles(ProgramFiles files);
const ProgramFiles& programFiles();

// The files and folders to process, in command-line order (the program path not included).
void setArgumentPaths(std::vector<std::u16string> paths);
const std::vector<std::u16string>& argumentPaths();

}  // namespace yolt

// The program's four files (settings, rename log, error log, undo scratch), named after the
// program's own path, the lock that a run or an undo holds while it works on them, and the new
// rename log of a run until its first rename has been made, and the folder that keeps the logs of
// earlier runs.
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
    std::u16string lock;         // basePath + ".lock", only while a run or an undo works
    std::u16string pendingLog;   // basePath + ".new.ini", only until a run's first rename
    std::u16string history;      // basePath + ".history": the folder of the logs runs replaced
};

// The last four characters are dropped unchecked; a shorter path gives an empty base path.
// Relative paths stay relative and resolve against the current folder.
ProgramFiles deriveProgramFiles(std::u16string_view programPath);

// The files named after `basePath` itself (the command line's --base).
ProgramFiles programFilesAt(std::u16string_view basePath);

// The folder that holds the files ("." for a bare base path: the current folder), and the names
// of the six files in it.
std::u16string programFolder(const ProgramFiles& files);
std::vector<std::u16string> programFileNames(const ProgramFiles& files);

}  // namespace yolt

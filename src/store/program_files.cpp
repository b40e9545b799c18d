/*
 * Appends fixed suffixes to one base path to make all the other paths, then takes the folder and
 * bare names back out of the finished paths.
 */
#include "store/program_files.h"

#include <algorithm>

#include "platform/path_parts.h"

namespace yolt {

ProgramFiles deriveProgramFiles(std::u16string_view programPath) {
    // Capped so the unsigned subtraction below cannot wrap: "ab" drops 2 units, not 4.
    const std::size_t extension = std::min<std::size_t>(4, programPath.size());
    return programFilesAt(programPath.substr(0, programPath.size() - extension));
}

ProgramFiles programFilesAt(std::u16string_view basePath) {
    const std::u16string base(basePath);
    // Filled by position, so the order must match the struct's fields; a swap of two strings would
    // still compile.
    return {base,
            base + u".ini",
            base + u".log.ini",
            base + u".err.ini",
            base + u".und.ini",
            base + u".lock",
            base + u".new.ini",
            base + u".history"};
}

std::u16string programFolder(const ProgramFiles& files) {
    const std::u16string folder(folderPart(files.basePath));
    return folder.empty() ? u"." : folder;
}

std::vector<std::u16string> programFileNames(const ProgramFiles& files) {
    std::vector<std::u16string> names;
    // The history path is left out because it names a folder.
    for (const std::u16string* path : {&files.settings, &files.renameLog, &files.errorLog,
                                       &files.undoScratch, &files.lock, &files.pendingLog}) {
        names.push_back(std::u16string(namePart(*path)));
    }
    return names;
}

}  // namespace yolt

/*
 * Builds the program's file names by appending suffixes to its path, and holds them and the
 * argument paths in process-wide variables; the getters return references to these, so a later set
 * shows through a reference taken earlier.
 */
#include "batch/program_files.h"

#include <algorithm>
#include <utility>

#include "platform/warning.h"

namespace yolt {
namespace {
ProgramFiles theProgramFiles;
std::vector<std::u16string> theArgumentPaths;
}  // namespace

ProgramFiles deriveProgramFiles(std::u16string_view programPath) {
    // Capped by the path's own length, or the subtraction below would wrap around: "ab" drops 2,
    // leaving "".
    const std::size_t extension = std::min<std::size_t>(4, programPath.size());
    std::u16string base(programPath.substr(0, programPath.size() - extension));
    return {base, base + u".ini", base + u".log.ini", base + u".err.ini", base + u".und.ini"};
}

void setProgramFiles(ProgramFiles files) {
    theProgramFiles = std::move(files);
    // Reads the stored copy, as `files` has been moved from.
    setWarningCaption(theProgramFiles.basePath);
}

const ProgramFiles& programFiles() {
    return theProgramFiles;
}

void setArgumentPaths(std::vector<std::u16string> paths) {
    theArgumentPaths = std::move(paths);
}

const std::vector<std::u16string>& argumentPaths() {
    return theArgumentPaths;
}

}  // namespace yolt

/*
 * Points the shared program paths into a folder, then clears them instead of restoring what was
 * set before.
 */
#include "testing/program_in_folder.h"

#include "batch/program_files.h"

namespace yolt {

ProgramInFolder::ProgramInFolder(const TempFolder& folder) {
    setProgramFiles(deriveProgramFiles(folder.path(u"yolt.exe")));
}

ProgramInFolder::~ProgramInFolder() {
    setProgramFiles({});
    setArgumentPaths({});
}

}  // namespace yolt

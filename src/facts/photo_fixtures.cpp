#include "facts/photo_fixtures.h"

#include <cstdlib>
#include <memory>

#include "platform/child_process.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {

const Photos& Photos::get() {
    static const Photos photos;
    return photos;
}

// Natively the tests make them; under Wine, which cannot start the tools, a step of the test run
// has made them on the build machine and names their folder.
Photos::Photos() {
#ifdef _WIN32
    const char* made = std::getenv("YOLT_PHOTOS");
    if (made == nullptr) {
        unavailable_ =
            "YOLT_PHOTOS names no folder of photos: run the tests with ctest, whose "
            "facts_photos step makes them";
        return;
    }
    folder_ = toUtf16(made);
#else
    static const TempFolder folder;
    folder_ = folder.path();
    const ProgramRun run = runProgram(u"/bin/bash", {toUtf16(YOLT_PHOTO_SCRIPT), folder_});
    if (run.status != 0) {
        unavailable_ = "make_photos.sh failed: " + run.err;
        return;
    }
#endif
    const FileRead missing = readWholeFile(path(u"missing.txt"));
    if (missing.status == FileRead::Status::Read) {
        unavailable_ = "no tool to make the photos (" +
                       missing.bytes.substr(0, missing.bytes.find('\n')) +
                       "): scripts/setup installs them";
    }
}

std::u16string Photos::path(std::u16string_view name) const {
    return childPath(folder_, name);
}

std::string Photos::bytes(std::u16string_view name) const {
    return readWholeFile(path(name)).bytes;
}

}  // namespace yolt

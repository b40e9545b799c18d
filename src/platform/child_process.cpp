/*
 * Runs a program to its end with its output sent to two files in a fresh temporary folder, then
 * reads them back and deletes the folder. Files rather than pipes mean that a program printing a
 * lot never blocks on a reader.
 */
#include "platform/child_process.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "platform/file_io.h"
#include "platform/native_path.h"

namespace yolt {
namespace {

// A new folder of this process's own, so runs in parallel never share their capture files.
std::optional<std::filesystem::path> freshFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path folder = base / ("yolt-run-" + std::to_string(random()));
        // False when the folder already exists, so two processes that draw the same number can't
        // both get it; the loser draws again.
        if (fs::create_directory(folder, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace

ProgramRun runProgram(const std::u16string& program, const std::vector<std::u16string>& arguments,
                      const std::vector<EnvironmentChange>& environment,
                      const std::u16string& workingFolder) {
    ProgramRun run;
    const std::optional<std::filesystem::path> capture = freshFolder();
    if (!capture) {
        // Status stays -1, as it does when the program can't be started.
        return run;
    }
    const std::u16string out = fromNativePath(*capture / "out");
    const std::u16string err = fromNativePath(*capture / "err");
    if (std::optional<ChildProcess> child = ChildProcess::start(
            program, arguments, {environment, workingFolder, out, err, {}, {}})) {
        // Waited for before the files are read, so that they hold the program's whole output.
        run.status = child->wait();
    }
    run.out = readWholeFile(out).bytes;
    run.err = readWholeFile(err).bytes;
    std::error_code ignored;
    std::filesystem::remove_all(*capture, ignored);
    return run;
}

}  // namespace yolt

// Test helper: runs the built command-line program (found beside the test program) and captures
// what it printed and its exit status.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yolt::cli {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// A variable to set (a value) or to remove (nullopt) in the program's environment.
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

// Runs in `workingFolder`, or the test's own when it is empty.
ProgramRun runProgram(const std::vector<std::u16string>& arguments,
                      const std::vector<EnvironmentChange>& environment = {},
                      const std::u16string& workingFolder = {});

}  // namespace yolt::cli

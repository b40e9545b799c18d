// Test helpers shared by the command line's end-to-end tests.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "testing/temp_folder.h"

namespace yolt::cli {

inline std::vector<std::string> outputLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<nlohmann::json> jsonLines(const std::string& output) {
    std::vector<nlohmann::json> objects;
    for (const std::string& line : outputLines(output)) {
        objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

// Runs the program with its files in `state` (--base), so that no test touches the user's own.
inline ProgramRun runWithBase(const TempFolder& state, std::vector<std::u16string> arguments) {
    arguments.insert(arguments.begin(), {u"--base", state.path(u"yolt")});
    return runProgram(arguments);
}

}  // namespace yolt::cli

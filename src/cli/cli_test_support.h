// Test helpers shared by the command line's end-to-end tests.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/path_parts.h"
#include "platform/program_location.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt::cli {

// The built command-line program, beside the test program.
inline std::u16string yoltProgram() {
    const std::u16string self = executablePath().value_or(u"");
    return withName(self, toUtf16(YOLT_CLI_NAME));
}

// The environment a test runs the program in: English, whatever the machine's locale, unless the
// test says otherwise in `changes`.
inline std::vector<EnvironmentChange> testEnvironment(
    const std::vector<EnvironmentChange>& changes = {}) {
    std::vector<EnvironmentChange> environment = {
        {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", "C.UTF-8"}};
    for (const EnvironmentChange& change : changes) {
        std::erase_if(environment,
                      [&](const EnvironmentChange& set) { return set.first == change.first; });
        environment.push_back(change);
    }
    return environment;
}

// Runs the program in `workingFolder` (the test's own when empty) and captures what it printed.
inline ProgramRun runYolt(const std::vector<std::u16string>& arguments,
                          const std::vector<EnvironmentChange>& environment = {},
                          const std::u16string& workingFolder = {}) {
    return runProgram(yoltProgram(), arguments, testEnvironment(environment), workingFolder);
}

inline const std::vector<EnvironmentChange> kJapanese = {{"LANG", "ja_JP.UTF-8"}};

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
    return runYolt(arguments);
}

}  // namespace yolt::cli

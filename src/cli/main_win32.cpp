/*
 * Turns the wide arguments into byte strings, without the program name, and returns
 * runCommandLine's exit status.
 */
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(yolt::cli::argumentBytes(argv[i]));
    }
    return yolt::cli::runCommandLine(arguments);
}

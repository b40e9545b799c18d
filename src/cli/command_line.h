// The command-line front end: reads the arguments, runs the command, prints the results.
#pragma once

#include <string>
#include <vector>

namespace yolt::cli {

// `arguments` begins with the program's own name. Returns the exit status (exit_status.h).
int runCommandLine(const std::vector<std::u16string>& arguments);

}  // namespace yolt::cli

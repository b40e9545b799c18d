// The command-line front end: reads the arguments, runs the command, prints the results.
#pragma once

#include <string>
#include <vector>

namespace yolt::cli {

// `arguments` leaves out the program name (see arguments.h for their encoding). Returns the exit
// status (exit_status.h).
int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace yolt::cli

/*
 * Passes the program's arguments to runCommandLine and returns its exit status.
 */
#include "cli/command_line.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
    return yolt::cli::runCommandLine(yolt::programArguments(argc, argv));
}

// What the command line asks for, read with CLI11.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch/walk_options.h"

namespace yolt::cli {

enum class Command {
    Convert,    // SEARCH REPLACEMENT PATH...
    Candidate,  // --candidate N PATH...
    Undo,       // --undo
    List,       // --list
    History,    // --history
    UndoTo,     // --undo-to N
    RedoTo,     // --redo-to N
};

struct Options {
    Command command = Command::Convert;
    bool dryRun = false;
    bool json = false;
    std::optional<std::u16string> base;  // --base: the four files are this plus their suffixes
    int candidate = 0;
    int run = 0;  // --undo-to, --redo-to: the run's number in --history
    std::u16string search;
    std::u16string replace;
    std::vector<std::u16string> paths;  // as given
    WalkOptions walk;                   // --folders, --only-folders, --depth, --include, --exclude
};

// Help, the version, or a usage error: what to print, and the exit status.
struct EarlyExit {
    int status = 0;
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// `program` is the program's name as it was started ("yolt", "yolt-cli.exe"), for the help;
// `arguments` leaves it out.
std::variant<Options, EarlyExit> parseOptions(const std::string& program,
                                              const std::vector<std::u16string>& arguments);

}  // namespace yolt::cli

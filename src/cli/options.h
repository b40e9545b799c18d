// What the command line asks for, read with CLI11.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace yolt::cli {

inline constexpr const char* kVersion = "1.40";

enum class Command {
    Convert,    // SEARCH REPLACEMENT PATH...
    Candidate,  // --candidate N PATH...
    Undo,       // --undo
    List,       // --list
};

struct Options {
    Command command = Command::Convert;
    bool dryRun = false;
    bool json = false;
    std::optional<std::u16string> base;  // --base: the four files are this plus their suffixes
    int candidate = 0;
    std::u16string search;
    std::u16string replace;
    std::vector<std::u16string> paths;  // as given
};

// Help, the version, or a usage error: what to print, and the exit status.
struct EarlyExit {
    int status = 0;
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// `arguments` leaves out the program name; each is read with argumentText().
std::variant<Options, EarlyExit> parseOptions(const std::vector<std::string>& arguments);

}  // namespace yolt::cli

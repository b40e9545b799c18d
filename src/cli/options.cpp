#include "cli/options.h"

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "platform/text.h"
#include "yolt_version.h"

namespace yolt::cli {
namespace {

class UsageFormatter : public CLI::Formatter {
  public:
    explicit UsageFormatter(std::string program) : program_(std::move(program)) {}

    std::string make_usage(const CLI::App*, std::string) const override {
        const std::pair<const char*, const char*> forms[] = {
            {" [options] SEARCH REPLACEMENT PATH...", "rename the files under PATH..."},
            {" -n SEARCH REPLACEMENT PATH...", "preview it, touching nothing"},
            {" --undo", "undo the last run (again: redo)"},
            {" --candidate N PATH...", "run stored candidate N (0-9)"},
            {" --list", "show candidates and history"},
        };
        std::size_t column = 0;
        for (const auto& form : forms) {
            column = std::max(column, program_.size() + std::string_view(form.first).size() + 5);
        }
        std::string usage = "Usage:\n";
        for (const auto& [form, meaning] : forms) {
            std::string line = "  " + program_ + form;
            line.resize(column, ' ');
            usage += line + meaning + "\n";
        }
        return usage;
    }
    // Only the operand's name: which options exclude which is told when it happens.
    std::string make_option_opts(const CLI::Option* option) const override {
        return option->get_type_size() == 0 ? std::string() : " " + option->get_option_text();
    }

  private:
    std::string program_;
};

constexpr const char* kFooter =
    "Use -- before texts that begin with \"-\".\n"
    "Exit status: 0 renamed (or reverted) and nothing failed, 1 something failed, 2 usage or\n"
    "rule error, 3 nothing was a target (or nothing to undo).\n";

EarlyExit usageError(const std::string& program, const std::string& message) {
    return {kExitUsage,
            {},
            "yolt: " + message + "\nRun '" + program + " --help' for the command forms.\n"};
}

std::optional<std::string> textError(const char* what, const std::u16string& text) {
    if (fitsTextLength(text)) {
        return std::nullopt;
    }
    return std::string("the ") + what + " is longer than " + std::to_string(kMaxTextLength) +
           " characters";
}

// The combination of options and operands that CLI11 cannot check by itself.
std::optional<std::string> operandError(const Options& options, std::size_t operands) {
    switch (options.command) {
        case Command::Convert:
            if (operands < 3) {
                return std::string("expected SEARCH REPLACEMENT PATH...");
            }
            if (auto error = textError("search text", options.search)) {
                return error;
            }
            if (auto error = textError("replacement text", options.replace)) {
                return error;
            }
            if (options.search.empty() && options.replace.empty()) {
                return std::string("the search and replacement texts are both empty");
            }
            return std::nullopt;
        case Command::Candidate:
            if (operands == 0) {
                return std::string("--candidate needs at least one PATH");
            }
            return std::nullopt;
        case Command::Undo:
        case Command::List:
            if (operands > 0) {
                return std::string(options.command == Command::Undo ? "--undo" : "--list") +
                       " takes no operands";
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, EarlyExit> parseOptions(const std::string& program,
                                              const std::vector<std::u16string>& arguments) {
    CLI::App app(
        "Renames many files in one go: the name part of every file under PATH... is changed\n"
        "by the rule that SEARCH and REPLACEMENT form.",
        program);
    app.formatter(std::make_shared<UsageFormatter>(program));
    app.footer(kFooter);
    // Paths such as /tmp are operands, also on Windows.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", YOLT_VERSION_TEXT, "Print the version and exit");

    bool dryRun = false;
    bool json = false;
    bool undo = false;
    bool list = false;
    int candidate = 0;
    std::string base;
    std::vector<std::string> operands;

    CLI::Option* dryRunFlag = app.add_flag("-n,--dry-run", dryRun,
                                           "Show what would happen to every file; change nothing");
    app.add_flag("--json", json, "Print one JSON object per line: each file, then a summary");
    CLI::Option* baseOption = app.add_option(
        "--base", base,
        "Keep settings and logs in PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini");
    baseOption->option_text("PATH");
    CLI::Option* undoFlag = app.add_flag("--undo", undo, "Undo the last run; again: redo it");
    CLI::Option* candidateOption =
        app.add_option("--candidate", candidate, "Run stored candidate N (0-9) on PATH...");
    candidateOption->option_text("N")->check(CLI::Range(0, 9));
    CLI::Option* listFlag = app.add_flag("--list", list, "Show the candidates and the history");
    app.add_option("operands", operands)->group("");

    undoFlag->excludes(candidateOption)->excludes(listFlag)->excludes(dryRunFlag);
    listFlag->excludes(candidateOption)->excludes(dryRunFlag);

    // CLI11 reads byte strings; WTF-8 carries every UTF-16 argument through them unchanged.
    std::vector<std::string> reversed;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        reversed.push_back(toWtf8(*argument));
    }
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{kExitSuccess, app.help(), {}};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{kExitSuccess, std::string(version.what()) + "\n", {}};
    } catch (const CLI::ParseError& error) {
        return usageError(program, error.what());
    }

    Options options;
    options.dryRun = dryRun;
    options.json = json;
    if (baseOption->count() > 0) {
        options.base = fromWtf8(base);
    }
    if (undo) {
        options.command = Command::Undo;
    } else if (list) {
        options.command = Command::List;
    } else if (candidateOption->count() > 0) {
        options.command = Command::Candidate;
        options.candidate = candidate;
    }
    std::size_t first = 0;
    if (options.command == Command::Convert && operands.size() >= 2) {
        options.search = fromWtf8(operands[0]);
        options.replace = fromWtf8(operands[1]);
        first = 2;
    }
    for (std::size_t i = first; i < operands.size(); ++i) {
        options.paths.push_back(fromWtf8(operands[i]));
    }
    if (auto error = operandError(options, operands.size())) {
        return usageError(program, *error);
    }
    return options;
}

}  // namespace yolt::cli

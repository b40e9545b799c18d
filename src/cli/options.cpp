#include "cli/options.h"

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"
#include "cli/messages.h"
#include "platform/text.h"
#include "yolt_version.h"

namespace yolt::cli {
namespace {

class UsageFormatter : public CLI::Formatter {
  public:
    explicit UsageFormatter(std::string program) : program_(std::move(program)) {}

    std::string make_usage(const CLI::App*, std::string) const override {
        const std::pair<const char*, Phrase> forms[] = {
            {" [options] SEARCH REPLACEMENT PATH...", Phrase::FormRun},
            {" -n SEARCH REPLACEMENT PATH...", Phrase::FormPreview},
            {" --undo", Phrase::FormUndo},
            {" --candidate N PATH...", Phrase::FormCandidate},
            {" --list", Phrase::FormList},
        };
        std::size_t column = 0;
        for (const auto& form : forms) {
            column = std::max(column, program_.size() + std::string_view(form.first).size() + 5);
        }
        std::string usage = say(Phrase::UsageHeading) + "\n";
        for (const auto& [form, meaning] : forms) {
            std::string line = "  " + program_ + form;
            line.resize(column, ' ');
            usage += line + say(meaning) + "\n";
        }
        return usage;
    }
    std::string make_group(std::string group, bool positional,
                           std::vector<const CLI::Option*> options) const override {
        if (group == "Options") {
            group = say(Phrase::OptionsHeading);
        }
        return CLI::Formatter::make_group(std::move(group), positional, std::move(options));
    }
    // Only the operand's name: which options exclude which is told when it happens.
    std::string make_option_opts(const CLI::Option* option) const override {
        return option->get_type_size() == 0 ? std::string() : " " + option->get_option_text();
    }

  private:
    std::string program_;
};

EarlyExit usageError(const std::string& program, const std::string& message) {
    return {kExitUsage, {}, "yolt: " + message + "\n" + say(Phrase::SeeHelp, {program}) + "\n"};
}

// What follows `mark` in CLI11's message, which names the arguments at fault.
std::string after(std::string_view message, std::string_view mark) {
    const std::size_t at = message.find(mark);
    return std::string(at == std::string_view::npos ? message : message.substr(at + mark.size()));
}

// CLI11's own errors, said in the user's language.
std::string parseErrorText(const CLI::ParseError& error) {
    const std::string_view message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        return say(Phrase::UnexpectedArguments, {after(message, ": ")});
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        const std::size_t at = message.find(" excludes ");
        return say(Phrase::OptionsExclude, {message.substr(0, at), after(message, " excludes ")});
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        return say(Phrase::CandidateRange);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::size_t at = message.find("--");
        const std::string option(message.substr(at, message.find_first_of(" :,", at) - at));
        return say(Phrase::NeedsValue, {at == std::string_view::npos ? message : option});
    }
    return std::string(message);
}

std::optional<std::string> textError(Phrase phrase, const std::u16string& text) {
    if (fitsTextLength(text)) {
        return std::nullopt;
    }
    return say(phrase);
}

// The combination of options and operands that CLI11 cannot check by itself.
std::optional<std::string> operandError(const Options& options, std::size_t operands) {
    switch (options.command) {
        case Command::Convert:
            if (operands < 3) {
                return say(Phrase::ExpectedOperands);
            }
            if (auto error = textError(Phrase::SearchTooLong, options.search)) {
                return error;
            }
            if (auto error = textError(Phrase::ReplaceTooLong, options.replace)) {
                return error;
            }
            if (options.search.empty() && options.replace.empty()) {
                return say(Phrase::BothTextsEmpty);
            }
            return std::nullopt;
        case Command::Candidate:
            if (operands == 0) {
                return say(Phrase::CandidateNeedsPath);
            }
            return std::nullopt;
        case Command::Undo:
        case Command::List:
            if (operands > 0) {
                return say(Phrase::TakesNoOperands,
                           {options.command == Command::Undo ? "--undo" : "--list"});
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, EarlyExit> parseOptions(const std::string& program,
                                              const std::vector<std::u16string>& arguments) {
    CLI::App app(say(Phrase::HelpDescription), program);
    app.formatter(std::make_shared<UsageFormatter>(program));
    app.footer(say(Phrase::HelpRules) + "\n" + say(Phrase::HelpFooter));
    // Paths such as /tmp are operands, also on Windows.
    app.allow_windows_style_options(false);
    app.set_help_flag("-h,--help", say(Phrase::HelpHelp));
    app.set_version_flag("--version", YOLT_VERSION_TEXT, say(Phrase::HelpVersion));

    bool dryRun = false;
    bool json = false;
    bool undo = false;
    bool list = false;
    int candidate = 0;
    std::string base;
    std::vector<std::string> operands;

    CLI::Option* dryRunFlag = app.add_flag("-n,--dry-run", dryRun, say(Phrase::HelpDryRun));
    app.add_flag("--json", json, say(Phrase::HelpJson));
    CLI::Option* baseOption = app.add_option("--base", base, say(Phrase::HelpBase));
    baseOption->option_text("PATH");
    CLI::Option* undoFlag = app.add_flag("--undo", undo, say(Phrase::HelpUndo));
    CLI::Option* candidateOption =
        app.add_option("--candidate", candidate, say(Phrase::HelpCandidate));
    candidateOption->option_text("N")->check(CLI::Range(0, 9));
    CLI::Option* listFlag = app.add_flag("--list", list, say(Phrase::HelpList));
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
        return usageError(program, parseErrorText(error));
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

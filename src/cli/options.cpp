/*
 * Turns the arguments into an Options value, or into an EarlyExit with the status and text to end
 * with. parseOptions declares the options to CLI11, hands it the arguments as WTF-8 and words what
 * it throws with parseErrorText. CLI11 is set to let several mistakes through, so givenError must
 * run after a successful parse and before the options' values are used. The command, the walk
 * settings and the left-over operands are then copied into Options, and operandError judges
 * whether the operands suit the command. Errors leave through usageError.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "batch/wildcard.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "platform/interruption.h"
#include "platform/text.h"
#include "yolt_version.h"

namespace yolt::cli {
namespace {

// Replaces the parts of CLI11's help that it would word itself: the usage lines, the heading of
// the options and the text after an option's name. The rest of the layout stays CLI11's.
class UsageFormatter : public CLI::Formatter {
  public:
    explicit UsageFormatter(std::string program) : program_(std::move(program)) {}

    std::string make_usage(const CLI::App*, std::string) const override {
        const std::pair<const char*, Word> forms[] = {
            {" [options] SEARCH REPLACEMENT PATH...", Word::FormRun},
            {" -n SEARCH REPLACEMENT PATH...", Word::FormPreview},
            {" --undo", Word::FormUndo},
            {" --candidate N PATH...", Word::FormCandidate},
            {" --list", Word::FormList},
            {" --history", Word::FormHistory},
            {" --undo-to N", Word::FormUndoTo},
            {" --redo-to N", Word::FormRedoTo},
        };
        std::size_t column = 0;
        for (const auto& form : forms) {
            // The 5 is the indent of two and a gap of three. For a program called "yolt" the
            // longest form has 37 characters, so the meanings start at column 46, three spaces
            // after a line of 43.
            column = std::max(column, program_.size() + std::string_view(form.first).size() + 5);
        }
        std::string usage = say(Word::UsageHeading) + "\n";
        for (const auto& [form, meaning] : forms) {
            std::string line = "  " + program_ + form;
            // Padded before the meaning is added, so the width of translated words does not
            // disturb the column.
            line.resize(column, ' ');
            usage += line + say(meaning) + "\n";
        }
        return usage;
    }
    std::string make_group(std::string group, bool positional,
                           std::vector<const CLI::Option*> options) const override {
        // Only CLI11's default group is renamed; another group name would pass through as it is.
        if (group == "Options") {
            group = say(Word::OptionsHeading);
        }
        return CLI::Formatter::make_group(std::move(group), positional, std::move(options));
    }
    // Only the operand's name: which options exclude which is told when it happens.
    std::string make_option_opts(const CLI::Option* option) const override {
        // A type size of 0 marks a flag, which has no operand to name.
        return option->get_type_size() == 0 ? std::string() : " " + option->get_option_text();
    }

  private:
    std::string program_;
};

// The message goes into the third field, for errors; help and version text use the second, for
// normal output.
EarlyExit usageError(const std::string& message) {
    return {kExitUsage, {}, "yolt: " + message + "\n"};
}

// CLI11 splits a value in brackets that an option of many values takes ("[a,b]" is a and b). So
// no option takes the operands: they are what is left over, each exactly as it was given, with
// the kind CLI11 took each for.
class Parser : public CLI::App {
  public:
    using CLI::App::App;

    // What CLI11 matched to no option, split by kind. The operands keep the order in which they
    // were given.
    struct LeftOver {
        std::vector<std::string> operands;
        std::optional<std::string> unknownOption;  // the first
    };
    LeftOver leftOver() const {
        LeftOver left;
        // missing_ is filled by the parse, so this is empty before it. It holds unknown options
        // too, because allow_extras() keeps CLI11 from throwing for them.
        for (const auto& [kind, text] : missing_) {
            if (kind == CLI::detail::Classifier::NONE) {
                left.operands.push_back(text);
            } else if (kind != CLI::detail::Classifier::POSITIONAL_MARK && !left.unknownOption) {
                // The "--" mark itself is neither an operand nor an unknown option and is dropped.
                left.unknownOption = text;
            }
        }
        return left;
    }
};

// A flag holds "true" for each time it is given, and what follows its "=" where one does.
bool givenAValue(const CLI::Option* flag) {
    // "--json=false" leaves "false" among the results and is found here; "--json --json" leaves
    // "true" twice and passes.
    const std::vector<std::string>& given = flag->results();
    return std::any_of(given.begin(), given.end(),
                       [](const std::string& value) { return value != "true"; });
}

// CLI11's own errors, said in the user's language.
std::string parseErrorText(const CLI::ParseError& error) {
    const std::string_view message = error.what();
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        // CLI11 words this as "--undo excludes --list"; the names on either side of the word go
        // into the translated sentence.
        const std::size_t at = message.find(" excludes ");
        const std::string_view other = message.substr(at + std::string_view(" excludes ").size());
        return say(Word::OptionsExclude, {message.substr(0, at), other});
    }
    // The only option whose value is read as a number.
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // Reached for "--candidate 12", which fails the range check, and for "--candidate x",
        // which is no number.
        return say(Word::CandidateRange);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::size_t at = message.find("--");
        const std::string option(message.substr(at, message.find_first_of(" :,", at) - at));
        return say(Word::NeedsValue, {at == std::string_view::npos ? message : option});
    }
    return std::string(message);
}

// CLI11 reads "--base=" as "--base" and takes the next argument for its value: the value given is
// empty.
std::optional<std::string> emptyValueError(const std::vector<std::u16string>& arguments) {
    for (const std::u16string& argument : arguments) {
        // What follows "--" is an operand, so a file called "--base=" is left alone there.
        if (argument == u"--") {
            break;
        }
        for (const std::u16string_view option :
             {u"--base", u"--candidate", u"--depth", u"--include", u"--exclude", u"--undo-to",
              u"--redo-to"}) {
            // The length test lets only the bare form match: "--base=" is caught, "--base=x" is
            // not.
            if (argument.size() == option.size() + 1 && argument.starts_with(option) &&
                argument.back() == u'=') {
                return say(Word::NeedsValue, {toUtf8(option)});
            }
        }
    }
    return std::nullopt;
}

// What CLI11 lets through: an option it does not know, a value given to a flag, an option given
// twice or with an empty value.
std::optional<std::string> givenError(const Parser& app,
                                      const std::vector<std::u16string>& arguments) {
    // Asked first, on the arguments as given: after "--base=" CLI11 has already taken the next
    // argument as the value, so its results no longer show the mistake.
    if (auto error = emptyValueError(arguments)) {
        return error;
    }
    if (const std::optional<std::string> unknown = app.leftOver().unknownOption) {
        return say(Word::UnknownOption, {*unknown});
    }
    // Each flag must be listed here to be checked. The long name also finds what was given by a
    // short one, such as -n.
    for (const char* name :
         {"--dry-run", "--json", "--undo", "--list", "--folders", "--only-folders", "--history"}) {
        if (givenAValue(app.get_option(name))) {
            return say(Word::TakesNoValue, {name});
        }
    }
    // --include and --exclude are left out because they may be repeated.
    for (const char* name : {"--base", "--candidate", "--depth", "--undo-to", "--redo-to"}) {
        const std::vector<std::string>& given = app.get_option(name)->results();
        if (given.size() > 1) {
            return say(Word::GivenTwice, {name});
        }
        // Catches an empty value given as an argument of its own, which emptyValueError does not
        // look for.
        if (given.size() == 1 && given.front().empty()) {
            return say(Word::NeedsValue, {name});
        }
    }
    return std::nullopt;
}

// A whole number of 0 or more, written in digits only; nullopt for anything else.
std::optional<int> depthOf(const std::string& text) {
    int depth = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, depth);
    // from_chars would read "-0" as 0, hence the test for a minus. It stops early on "3x", so
    // `stop` differs from `end`, and it reports a number too large for int through `error`.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return depth;
}

// The patterns of every --include (or --exclude) given, in order.
std::vector<std::u16string> patternsOf(const CLI::Option* option) {
    std::vector<std::u16string> patterns;
    for (const std::string& given : option->results()) {
        // One value may hold several patterns, so a single --include can add more than one entry.
        for (std::u16string& pattern : splitPatterns(fromWtf8(given))) {
            patterns.push_back(std::move(pattern));
        }
    }
    return patterns;
}

// Returns the given phrase only when the text does not fit the length allowed, so that one check
// serves both texts with their own messages.
std::optional<std::string> textError(Word phrase, const std::u16string& text) {
    if (fitsTextLength(text)) {
        return std::nullopt;
    }
    return say(phrase);
}

const char* commandOption(Command command) {
    switch (command) {
        case Command::Undo:
            return "--undo";
        case Command::List:
            return "--list";
        case Command::History:
            return "--history";
        case Command::UndoTo:
            return "--undo-to";
        case Command::RedoTo:
            return "--redo-to";
        case Command::Convert:
        // These two have no entry because operandError asks only for commands that take no
        // operands.
        case Command::Candidate:
            break;
    }
    return "";
}

// The number of a run: digits, from 1 on. How far the history goes is the history's to say.
std::optional<int> runNumber(const std::string& text) {
    // Nine digits at most keep the number within int, so stoi cannot overflow. Refusing a leading
    // 0 rules out both "0" and "007".
    if (text.empty() || text.size() > 9 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(text);
}

// The combination of options and operands that CLI11 cannot check by itself.
std::optional<std::string> operandError(const Options& options, std::size_t operands) {
    // `operands` counts everything left over, including the two texts of a conversion, not just
    // the paths.
    switch (options.command) {
        case Command::Convert:
            // Search text, replacement and at least one path. Checked first because with fewer
            // than two operands the texts were never filled in.
            if (operands < 3) {
                return say(Word::ExpectedOperands);
            }
            if (auto error = textError(Word::SearchTooLong, options.search)) {
                return error;
            }
            if (auto error = textError(Word::ReplaceTooLong, options.replace)) {
                return error;
            }
            // One empty text is accepted; only both together are refused.
            if (options.search.empty() && options.replace.empty()) {
                return say(Word::BothTextsEmpty);
            }
            return std::nullopt;
        case Command::Candidate:
            if (operands == 0) {
                return say(Word::CandidateNeedsPath);
            }
            return std::nullopt;
        case Command::Undo:
        case Command::List:
        case Command::History:
        case Command::UndoTo:
        case Command::RedoTo:
            // For these commands a stray operand is an error, not something to ignore.
            if (operands > 0) {
                return say(Word::TakesNoOperands, {commandOption(options.command)});
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, EarlyExit> parseOptions(const std::string& program,
                                              const std::vector<std::u16string>& arguments) {
    // Declaring, parsing, checking and copying follow in this order. The variables bound to
    // options below must stay alive until parse() has written to them.
    Parser app(say(Word::HelpDescription), program);
    app.formatter(std::make_shared<UsageFormatter>(program));
    // The help describes the way of interrupting that this system offers.
    const Word interruptions =
        interruptionSource() == InterruptionSource::Signals ? Word::HelpSignals : Word::HelpConsole;
    app.footer(say(Word::HelpRules) + say(Word::HelpFacts) + "\n" + say(Word::HelpFooter) +
               say(interruptions));
    // Paths such as /tmp are operands, also on Windows.
    app.allow_windows_style_options(false);
    // Without this CLI11 would throw on the operands, which no option takes; they land where
    // leftOver() reads them.
    app.allow_extras();
    app.set_help_flag("-h,--help", say(Word::HelpHelp));
    app.set_version_flag("--version", YOLT_VERSION_TEXT, say(Word::HelpVersion));

    int candidate = 0;
    std::string base;

    CLI::Option* dryRunFlag = app.add_flag("-n,--dry-run")->description(say(Word::HelpDryRun));
    CLI::Option* jsonFlag = app.add_flag("--json")->description(say(Word::HelpJson));
    CLI::Option* baseOption = app.add_option("--base", base, say(Word::HelpBase));
    baseOption->option_text("PATH");
    CLI::Option* undoFlag = app.add_flag("--undo")->description(say(Word::HelpUndo));
    CLI::Option* candidateOption =
        app.add_option("--candidate", candidate, say(Word::HelpCandidate));
    // CLI11 does this range check during the parse, so the value used later is from 0 to 9.
    candidateOption->option_text("N")->check(CLI::Range(0, 9));
    CLI::Option* listFlag = app.add_flag("--list")->description(say(Word::HelpList));
    CLI::Option* foldersFlag = app.add_flag("--folders")->description(say(Word::HelpFolders));
    CLI::Option* onlyFoldersFlag =
        app.add_flag("--only-folders")->description(say(Word::HelpOnlyFolders));
    // Bound to no variable: the text is kept as given, and depthOf reads it after the parse so
    // that it has its own message.
    CLI::Option* depthOption = app.add_option("--depth")->description(say(Word::HelpDepth));
    depthOption->option_text("N");
    // Repeatable, each time one value: the lists join.
    CLI::Option* includeOption = app.add_option("--include")->description(say(Word::HelpInclude));
    CLI::Option* excludeOption = app.add_option("--exclude")->description(say(Word::HelpExclude));
    for (CLI::Option* option : {includeOption, excludeOption}) {
        option->option_text("PATTERNS")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }

    // Kept as text, so that a bad number is refused by runNumber and not by CLI11, whose number
    // errors are worded for --candidate.
    std::string undoTo;
    std::string redoTo;
    CLI::Option* historyFlag = app.add_flag("--history")->description(say(Word::HelpHistory));
    CLI::Option* undoToOption = app.add_option("--undo-to", undoTo, say(Word::HelpUndoTo));
    undoToOption->option_text("N");
    CLI::Option* redoToOption = app.add_option("--redo-to", redoTo, say(Word::HelpRedoTo));
    redoToOption->option_text("N");

    // excludes() works in both directions, so each pair is named once. --dry-run stays allowed
    // with --candidate, and --json with every command.
    undoFlag->excludes(candidateOption)->excludes(listFlag)->excludes(dryRunFlag);
    listFlag->excludes(candidateOption)->excludes(dryRunFlag);
    for (CLI::Option* option : {historyFlag, undoToOption, redoToOption}) {
        for (CLI::Option* other : {undoFlag, listFlag, candidateOption, dryRunFlag, historyFlag,
                                   undoToOption, redoToOption}) {
            // An option must not exclude itself, or CLI11 would refuse it. Pairs met twice in
            // these loops do no harm.
            if (other != option) {
                option->excludes(other);
            }
        }
    }
    foldersFlag->excludes(onlyFoldersFlag);
    // Only a run walks the paths.
    for (CLI::Option* walkOption :
         {foldersFlag, onlyFoldersFlag, depthOption, includeOption, excludeOption}) {
        for (CLI::Option* other : {undoFlag, listFlag, historyFlag, undoToOption, redoToOption}) {
            walkOption->excludes(other);
        }
    }
    // Given twice, an option would be CLI11's error of a wrong number of values: it keeps them
    // all instead, and givenError names the option.
    for (CLI::Option* option :
         {baseOption, candidateOption, depthOption, undoToOption, redoToOption}) {
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    // CLI11 reads byte strings; WTF-8 carries every UTF-16 argument through them unchanged.
    std::vector<std::string> reversed;
    // CLI11 takes arguments from the back of the vector, so it needs the last one first.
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
        return usageError(parseErrorText(error));
    }
    // From here on each single-value option has at most one value, and that value is not empty.
    if (auto error = givenError(app, arguments)) {
        return usageError(*error);
    }

    Options options;
    options.dryRun = dryRunFlag->count() > 0;
    options.json = jsonFlag->count() > 0;
    if (baseOption->count() > 0) {
        // Undoes the toWtf8 applied before the parse.
        options.base = fromWtf8(base);
    }
    // The two flags exclude each other, so their order does not matter; with neither, the default
    // of Options stands.
    if (foldersFlag->count() > 0) {
        options.walk.targets = TargetKind::FilesAndFolders;
    } else if (onlyFoldersFlag->count() > 0) {
        options.walk.targets = TargetKind::FoldersOnly;
    }
    if (depthOption->count() > 0) {
        // The text can be taken from the front because givenError has refused a second one.
        options.walk.depth = depthOf(depthOption->results().front());
        if (!options.walk.depth) {
            return usageError(say(Word::DepthNotANumber));
        }
    }
    options.walk.include = patternsOf(includeOption);
    options.walk.exclude = patternsOf(excludeOption);
    // At most one of these was given, since they exclude one another. With none, the command keeps
    // the default of Options.
    if (undoFlag->count() > 0) {
        options.command = Command::Undo;
    } else if (listFlag->count() > 0) {
        options.command = Command::List;
    } else if (candidateOption->count() > 0) {
        options.command = Command::Candidate;
        options.candidate = candidate;
    } else if (historyFlag->count() > 0) {
        options.command = Command::History;
    } else if (undoToOption->count() > 0 || redoToOption->count() > 0) {
        const bool back = undoToOption->count() > 0;
        options.command = back ? Command::UndoTo : Command::RedoTo;
        const std::optional<int> number = runNumber(back ? undoTo : redoTo);
        if (!number) {
            return usageError(say(Word::RunNumberRange, {back ? "--undo-to" : "--redo-to"}));
        }
        options.run = *number;
    }
    const std::vector<std::string> operands = app.leftOver().operands;
    std::size_t first = 0;
    // Only a conversion takes texts from its operands: "a b x.txt" searches for "a", replaces with
    // "b" and has the path "x.txt". With --candidate the same three would be paths.
    if (options.command == Command::Convert && operands.size() >= 2) {
        options.search = fromWtf8(operands[0]);
        options.replace = fromWtf8(operands[1]);
        first = 2;
    }
    for (std::size_t i = first; i < operands.size(); ++i) {
        options.paths.push_back(fromWtf8(operands[i]));
    }
    // Comes last because it needs the command and the texts already set; it gets the full operand
    // count, not the number of paths.
    if (auto error = operandError(options, operands.size())) {
        return usageError(*error);
    }
    return options;
}

}  // namespace yolt::cli

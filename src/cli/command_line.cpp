/*
 * Turns the program's arguments into one command and an exit status. runCommandLine parses the
 * operands; an early exit prints its prepared texts, while parsed options go to dispatch, which
 * settles the base path, derives the program's files from it and picks the command. A candidate
 * run looks up its stored rule and then joins the ordinary conversion in runConversion, which
 * checks the paths before anything is renamed. Failures found here become one line on standard
 * error and a status.
 */
#include "cli/command_line.h"

#include "cli/console.h"
#include "cli/conversion.h"
#include "cli/exit_status.h"
#include "cli/list_command.h"
#include "cli/locations.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "operations/tables.h"
#include "platform/absolute_path.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "words/display_text.h"

namespace yolt::cli {
namespace {

int failWith(int status, const std::string& message) {
    print(Stream::Error, "yolt: " + message + "\n");
    return status;
}

// The name the program was started by, without its folder.
std::string programName(const std::vector<std::u16string>& arguments) {
    if (arguments.empty()) {
        return "yolt";
    }
    const std::u16string_view name = namePart(arguments.front());
    return name.empty() ? "yolt" : toUtf8(name);
}

// A base path the user gave names a file in a folder that must exist.
std::optional<std::string> missingBaseFolder(const std::u16string& basePath) {
    const std::u16string folder(folderPart(basePath));
    // A base path without a folder part leaves nothing to check. Something other than a folder at
    // that path counts as missing too.
    if (folder.empty() || pathKind(folder) == PathKind::Folder) {
        return std::nullopt;
    }
    return say(Word::NoBaseFolder, {toUtf8(displayName(folder))});
}

// With --json, colour is off without asking the terminal, so the JSON lines never carry colour
// codes.
Output outputFor(const Options& options) {
    return {.json = options.json,
            .colour = !options.json && colourWanted(),
            .language = userLanguage()};
}

// Takes the conversion by value because its paths are made absolute in place. The first missing
// path ends the whole command with the usage status, before any file is renamed, even if the other
// paths exist.
int runConversion(const Options& options, const ProgramFiles& files, Conversion conversion) {
    for (std::u16string& path : conversion.paths) {
        path = absolutePath(path);
        // A typo would otherwise only show as "nothing found", with no word of which path.
        if (pathKind(path) == PathKind::Missing) {
            return failWith(kExitUsage, say(Word::NoSuchPath, {toUtf8(displayName(path))}));
        }
    }
    // Only the default place is made; a place the user names must be there.
    if (!options.dryRun && !options.base && !makeFolderFor(files.basePath)) {
        return failWith(kExitFailure,
                        say(Word::CannotMakeFolder, {toUtf8(displayName(files.basePath))}));
    }
    return convert(conversion, files, options.dryRun, outputFor(options));
}

int runCandidate(const Options& options, const ProgramFiles& files) {
    const operations::Tables tables = operations::loadTables(files);
    if (tables.unreadable) {
        return failWith(kExitFailure, unreadableSettings(*tables.unreadable));
    }
    // The number is used as the index as it stands, with no offset, so it must already be in the
    // range of the slots here.
    const Candidate& candidate =
        tables.candidates.slots[static_cast<std::size_t>(options.candidate)];
    if (candidate.empty()) {
        return failWith(kExitUsage, say(Word::CandidateEmpty, {std::to_string(options.candidate)}));
    }
    return runConversion(options, files, {candidate.search, candidate.replace, options.paths});
}

int dispatch(const Options& options) {
    const std::optional<std::u16string> base = basePathFor(options.base);
    if (!base) {
        return failWith(kExitFailure, say(Word::NoStateFolder));
    }
    // Only a base the user named is checked: the default one may have no folder yet, and
    // runConversion makes it.
    if (options.base) {
        if (const std::optional<std::string> missing = missingBaseFolder(*base)) {
            return failWith(kExitUsage, *missing);
        }
    }
    const ProgramFiles files = programFilesAt(*base);
    switch (options.command) {
        case Command::Convert:
            return runConversion(options, files, {options.search, options.replace, options.paths});
        case Command::Candidate:
            return runCandidate(options, files);
        case Command::Undo:
            return undo(files, outputFor(options));
        case Command::List:
            return listCommand(files, options.json);
    }
    // Reached only if the command holds none of the values above.
    return kExitUsage;
}

}  // namespace

int runCommandLine(const std::vector<std::u16string>& arguments) {
    // The first argument is the program's name, so the operands start at the second. An empty list
    // has no second position, hence the empty range for it.
    const std::vector<std::u16string> operands(
        arguments.empty() ? arguments.begin() : arguments.begin() + 1, arguments.end());
    const std::variant<Options, EarlyExit> parsed = parseOptions(programName(arguments), operands);
    int status = 0;
    if (const EarlyExit* early = std::get_if<EarlyExit>(&parsed)) {
        print(Stream::Output, early->output);
        print(Stream::Error, early->error);
        status = early->status;
    } else {
        status = dispatch(std::get<Options>(parsed));
    }
    // Output shorter than the console's buffer limit is still waiting in memory here, and would be
    // lost without this call.
    flushConsole();
    return status;
}

}  // namespace yolt::cli

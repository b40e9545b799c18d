#include "cli/command_line.h"

#include "batch/program_files.h"
#include "cli/arguments.h"
#include "cli/console.h"
#include "cli/conversion.h"
#include "cli/exit_status.h"
#include "cli/list_command.h"
#include "cli/locations.h"
#include "cli/options.h"
#include "cli/undo_command.h"
#include "platform/text.h"
#include "platform/warning.h"
#include "settings/candidates.h"

namespace yolt::cli {
namespace {

void printWarning(const Warning& warning) {
    writeText(Stream::Error, toUtf8(warning.text) + "\n");
}

int failWith(int status, const std::string& message) {
    writeText(Stream::Error, "yolt: " + message + "\n");
    return status;
}

std::vector<std::u16string> absolutePaths(const std::vector<std::u16string>& paths) {
    std::vector<std::u16string> absolute;
    for (const std::u16string& path : paths) {
        absolute.push_back(absoluteArgumentPath(path));
    }
    return absolute;
}

Report emptyReport(ReportKind kind, const Options& options) {
    return {kind, options.json, !options.json && colourWanted(), {}};
}

int convert(const Options& options, Conversion conversion) {
    const Report report =
        emptyReport(options.dryRun ? ReportKind::Preview : ReportKind::Run, options);
    if (options.dryRun) {
        return previewConversion(conversion, report);
    }
    if (!makeFolderFor(programFiles().basePath)) {
        return failWith(kExitFailure,
                        "cannot create the folder for " + toUtf8(programFiles().basePath));
    }
    return runConversionCommand(conversion, report);
}

int runCandidate(const Options& options) {
    readCandidates();
    const Candidate& candidate =
        candidateTable().slots[static_cast<std::size_t>(options.candidate)];
    if (candidate.search.empty() && candidate.replace.empty()) {
        return failWith(kExitUsage, "candidate " + std::to_string(options.candidate) + " is empty");
    }
    return convert(options, {candidate.search, candidate.replace, absolutePaths(options.paths)});
}

int dispatch(const Options& options) {
    const std::optional<std::u16string> base =
        options.base ? absoluteArgumentPath(*options.base) : defaultBasePath();
    if (!base) {
        return failWith(kExitFailure, "no folder for the settings and logs; give one with --base");
    }
    setProgramFiles(programFilesAt(*base));
    switch (options.command) {
        case Command::Convert:
            return convert(options,
                           {options.search, options.replace, absolutePaths(options.paths)});
        case Command::Candidate:
            return runCandidate(options);
        case Command::Undo:
            return undoCommand(emptyReport(ReportKind::Undo, options));
        case Command::List:
            return listCommand(options.json);
    }
    return kExitUsage;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
    const std::variant<Options, EarlyExit> parsed = parseOptions(arguments);
    int status = 0;
    if (const EarlyExit* early = std::get_if<EarlyExit>(&parsed)) {
        writeText(Stream::Output, early->output);
        writeText(Stream::Error, early->error);
        status = early->status;
    } else {
        setWarningSink(printWarning);
        status = dispatch(std::get<Options>(parsed));
        setWarningSink({});
    }
    flushConsole();
    return status;
}

}  // namespace yolt::cli

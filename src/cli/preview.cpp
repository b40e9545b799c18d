/*
 * Works out what a conversion would do and reports it without renaming a file. Each file's plan is
 * checked against a RenameSequence holding the renames predicted so far, so files must be taken in
 * the run's order. The tally that reportFile fills then decides the warning and the exit status.
 */
#include "batch/file_list.h"
#include "batch/program_files.h"
#include "batch/rename_plan.h"
#include "batch/rename_run.h"
#include "cli/conversion.h"
#include "cli/exit_status.h"
#include "cli/rename_sequence.h"
#include "platform/warning.h"

namespace yolt::cli {

int previewConversion(const Conversion& conversion, Report report) {
    const std::optional<RenameRule> rule = parseRule(conversion.search, conversion.replace);
    if (!rule) {
        return kExitUsage;
    }
    FileList files;
    for (const std::u16string& path : conversion.paths) {
        collectFiles(files, path);
    }
    // The run deletes both logs before it collects, so they are never among its files.
    const ProgramFiles& program = programFiles();
    std::erase_if(files.paths, [&](const std::u16string& path) {
        return path == program.renameLog || path == program.errorLog;
    });
    // The count is taken after the logs are left out, and a count equal to kMaxFiles is already
    // refused.
    if (files.paths.size() >= kMaxFiles) {
        showWarning(nullptr, kTooManyFilesMessage);
        report.tally.tooManyFiles = true;
        reportSummary(report);
        return kExitFailure;
    }
    RenameSequence sequence;
    for (const std::u16string& path : files.paths) {
        const RenamePlan plan = planRename(*rule, path);
        if (plan.outcome == PlanOutcome::NotTarget) {
            ++report.tally.notTarget;
            continue;
        }
        // Renamed here only means that the plan raised no objection; the names already taken or
        // freed still have to be checked.
        FileVerdict verdict = verdictOfPlan(plan.outcome);
        if (verdict == FileVerdict::Renamed) {
            verdict = predictRename(sequence, path, plan.newPath);
        }
        // Only predicted successes are recorded, since a file that fails keeps its name and still
        // blocks later ones.
        if (verdict == FileVerdict::Renamed) {
            recordRename(sequence, path, plan.newPath);
        }
        reportFile(report, {path, plan.newPath, verdict});
    }
    if (report.tally.failed > 0) {
        showWarning(nullptr, kErrorsMessage);
    } else if (report.tally.renamed == 0) {
        showWarning(nullptr, kNothingFoundMessage);
    }
    reportSummary(report);
    return exitStatusFor(report.tally.renamed, report.tally.failed);
}

}  // namespace yolt::cli

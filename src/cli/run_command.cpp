#include <optional>
#include <string>
#include <vector>

#include "batch/program_files.h"
#include "batch/rename_plan.h"
#include "batch/rename_run.h"
#include "cli/conversion.h"
#include "cli/exit_status.h"
#include "cli/front_end_dialog.h"
#include "cli/rename_sequence.h"
#include "settings/history.h"

namespace yolt::cli {
namespace {

// The renames done so far. Only their paths (in the run's file list) are noted; the sequence is
// built from them when a failure needs its reason, so a run without failures pays nothing for it.
struct DoneRenames {
    const RenameRule& rule;
    std::vector<const std::u16string*> renamed;
    std::size_t replayed = 0;
    RenameSequence sequence;
};

// The reason a target failed, told right after it failed, while the disk still is as the
// rename found it.
FileVerdict verdictOf(DoneRenames& done, const RenameOutcome& outcome) {
    if (outcome.renamed) {
        done.renamed.push_back(&outcome.path);
        return FileVerdict::Renamed;
    }
    if (outcome.plan.outcome != PlanOutcome::Rename) {
        return verdictOfPlan(outcome.plan.outcome);
    }
    for (; done.replayed < done.renamed.size(); ++done.replayed) {
        const std::u16string& from = *done.renamed[done.replayed];
        recordRename(done.sequence, from, planRename(done.rule, from).newPath);
    }
    const FileVerdict reason = predictRename(done.sequence, outcome.path, outcome.plan.newPath);
    return reason == FileVerdict::Renamed ? FileVerdict::RenameFailed : reason;
}

}  // namespace

int runConversionCommand(const Conversion& conversion, Report report) {
    // Rule errors are usage errors: check the rule (showing its message) before the run.
    const std::optional<RenameRule> rule = parseRule(conversion.search, conversion.replace);
    if (!rule) {
        return kExitUsage;
    }
    // The run's history update starts from the stored lists, as in the dialog.
    readHistory();
    setArgumentPaths(conversion.paths);
    DoneRenames done{*rule, {}, 0, {}};
    runConversion(
        frontEndDialog(), conversion.search, conversion.replace, [&](const RenameOutcome& outcome) {
            reportFile(report, {outcome.path, outcome.plan.newPath, verdictOf(done, outcome)});
        });
    const auto collected = static_cast<int>(fileList().paths.size());
    report.tally.tooManyFiles = fileList().paths.size() >= kMaxFiles;
    if (!report.tally.tooManyFiles) {
        report.tally.notTarget = collected - report.tally.renamed - report.tally.failed;
    }
    reportSummary(report);
    return report.tally.tooManyFiles ? kExitFailure
                                     : exitStatusFor(report.tally.renamed, report.tally.failed);
}

}  // namespace yolt::cli

#include "batch/run_log.h"

#include <vector>

namespace yolt {

void JournalLog::beginStep(const RunPlan& plan, std::size_t index) {
    if (journal_.waiting() != 0) {
        return;
    }
    // One write for the renames of many files; where it cannot be made (a full disk), each
    // rename's own record may still be.
    std::vector<PlannedRename> renames;
    renames.reserve(RunJournal::kBatch + 1);
    for (std::size_t i = index; i < plan.steps.size() && renames.size() < RunJournal::kBatch; ++i) {
        const StepRenames step = renamesOf(plan, i);
        renames.insert(renames.end(), step.renames, step.renames + step.count);
    }
    static_cast<void>(journal_.writeAhead(renames));
}

void JournalLog::drop(const PlannedRename& rename) {
    if (journal_.isNext(rename)) {
        journal_.takeBack();
    }
}

}  // namespace yolt

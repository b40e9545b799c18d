// The one loop of a run and its preview: carries out a plan on a disk, step by step in its order,
// telling a log (run_log.h) what it does, and puts each file's outcome in the result.
#pragma once

#include <functional>

#include "batch/disk.h"
#include "batch/run_log.h"
#include "batch/run_plan.h"
#include "batch/run_result.h"

namespace yolt {

// The steps' paths go to the outcomes. `stopRequested` (empty: never) is asked before each file;
// a plan that was stopped is not carried out at all. Every target not reached counts in
// `notReached`.
void carryOut(RunPlan& plan, Disk& disk, RunLog& log, const std::function<bool()>& stopRequested,
              RunResult& result);

}  // namespace yolt

// The results of a command as they are printed: a line per file, then a summary; text for people,
// or with --json one JSON object per line for programs.
#pragma once

#include <string>

#include "batch/run_result.h"

namespace yolt::cli {

enum class ReportKind { Run, Preview, Undo };

struct Report {
    ReportKind kind = ReportKind::Run;
    bool json = false;
    bool colour = false;
};

// A line for every file the command renamed or failed to rename, in order.
void reportFiles(const Report& report, const RunResult& result);

// The counts: renamed, failed and (but for an undo) not a target, and whether the run was refused
// as too large or interrupted.
void reportSummary(const Report& report, const RunResult& result);

}  // namespace yolt::cli

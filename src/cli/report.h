// The results of a command as they are printed: a line per file, then a summary; text for people,
// or with --json one JSON object per line for programs.
#pragma once

#include <string>

#include "batch/run_result.h"
#include "words/words.h"

namespace yolt::cli {

// How the results are printed.
struct Output {
    bool json = false;
    bool colour = false;
    Language language = Language::English;
};

// A line for every file the command renamed or failed to rename, in order.
void reportFiles(const Output& output, const RunResult& result);

// The counts: renamed, failed and (but for an undo) not a target, and whether the run was refused
// as too large or interrupted.
void reportSummary(const Output& output, const RunResult& result);

// The text line of one file of a command: its path, its new name and, where it failed, why.
std::string fileLine(const Output& output, RunResult::Command command, const FileOutcome& file);

}  // namespace yolt::cli

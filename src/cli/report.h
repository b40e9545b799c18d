// The results of a command as they are printed: a line per file, then a summary; text for people,
// or with --json one JSON object per line for programs.
#pragma once

#include <string>

#include "cli/verdict.h"

namespace yolt::cli {

enum class ReportKind { Run, Preview, Undo };

struct FileReport {
    std::u16string path;     // before the rename
    std::u16string newPath;  // after it, or the path it failed to take
    FileVerdict verdict = FileVerdict::Renamed;
};

struct Tally {
    int renamed = 0;
    int failed = 0;
    int notTarget = 0;  // collected files the rule does not apply to
    bool tooManyFiles = false;
};

struct Report {
    ReportKind kind = ReportKind::Run;
    bool json = false;
    bool colour = false;
    Tally tally;
};

// Prints the file's line and counts it.
void reportFile(Report& report, const FileReport& file);

void reportSummary(const Report& report);

}  // namespace yolt::cli

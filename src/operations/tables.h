// The settings file's two tables, the stored pairs (candidates) and the recent texts (history), as
// the front ends load and change them.
#pragma once

#include <optional>

#include "batch/run_result.h"
#include "settings/candidates.h"
#include "settings/history.h"
#include "store/program_files.h"

namespace yolt::operations {

struct Tables {
    CandidateTable candidates = {};
    HistoryTable history = {};
    // The settings file is there but cannot be read: which, and why. The tables are then empty.
    std::optional<FileProblem> unreadable = {};
};

Tables loadTables(const ProgramFiles& files);

// "登録", "削除" and "履歴クリア": the table changes, and the settings file with it. False when the
// file could not be written; the table is changed all the same.
[[nodiscard]] bool storeCandidate(CandidateTable& table, int index, Candidate candidate,
                                  const ProgramFiles& files);
[[nodiscard]] bool emptyCandidate(CandidateTable& table, int index, const ProgramFiles& files);
[[nodiscard]] bool forgetHistory(HistoryTable& table, const ProgramFiles& files);

}  // namespace yolt::operations

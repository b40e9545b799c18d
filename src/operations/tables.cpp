/*
 * Ties both tables to one place, files.settings: loading probes that file before reading it, and
 * each change is handed on with its path, the bool coming back as the settings functions gave it.
 */
#include "operations/tables.h"

#include "platform/file_io.h"

namespace yolt::operations {

Tables loadTables(const ProgramFiles& files) {
    // Probed first so that a file that can't be read isn't taken for empty tables; a file that
    // doesn't exist leaves unreadable unset.
    const FileRead probe = probeFile(files.settings);
    if (probe.status == FileRead::Status::Unreadable) {
        return {.unreadable = FileProblem{files.settings, probe.error}};
    }
    return {.candidates = loadCandidates(files.settings), .history = loadHistory(files.settings)};
}

bool storeCandidate(CandidateTable& table, int index, Candidate candidate,
                    const ProgramFiles& files) {
    return registerCandidate(table, index, std::move(candidate), files.settings);
}

bool emptyCandidate(CandidateTable& table, int index, const ProgramFiles& files) {
    return deleteCandidate(table, index, files.settings);
}

bool forgetHistory(HistoryTable& table, const ProgramFiles& files) {
    return clearHistory(table, files.settings);
}

}  // namespace yolt::operations

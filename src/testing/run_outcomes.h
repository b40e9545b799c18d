// Test helper: what a run or a preview did, as lines a test compares and prints whole.
#pragma once

#include <string>
#include <vector>

#include "batch/run_result.h"
#include "platform/text.h"

namespace yolt {

// One line per outcome ("old -> new: reason", with the system's code where there is one), then
// the refusal and the counts.
inline std::vector<std::string> outcomeLines(const RunResult& result) {
    std::vector<std::string> lines;
    for (const FileOutcome& outcome : result.outcomes) {
        std::string line = toUtf8(outcome.path) + " -> " + toUtf8(outcome.newPath) + ": " +
                           std::string(failureName(outcome.failure));
        if (outcome.system) {
            line += " (" + std::to_string(outcome.system.code) + ")";
        }
        lines.push_back(std::move(line));
    }
    lines.push_back("refusal " + std::to_string(static_cast<int>(result.refusal)) + ", renamed " +
                    std::to_string(result.renamed) + ", failed " + std::to_string(result.failed) +
                    ", not a target " + std::to_string(result.notTarget) + ", not reached " +
                    std::to_string(result.notReached));
    return lines;
}

}  // namespace yolt

/*
 * Prints the candidate slots, then the search history, then the replacement history, as JSON lines
 * or as titled text. listCommand loads the tables once and stops with an error before any output
 * when the settings cannot be read. Both histories go through printHistory, and the JSON lines
 * carry the stored texts while the text form shows them through displayName or displayText.
 */
#include "cli/list_command.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/json_text.h"
#include "cli/messages.h"
#include "operations/tables.h"
#include "platform/text.h"
#include "words/display_text.h"

namespace yolt::cli {
namespace {

void printLine(const std::u16string& shown) {
    print(Stream::Output, "  " + toUtf8(shown) + "\n");
}

void printJson(const nlohmann::ordered_json& line) {
    print(Stream::Output, line.dump() + "\n");
}

// The title stands only in the text form, also above an empty list; in JSON each line names its
// list instead. Positions count from 0 in the order of `texts`.
void printHistory(bool json, const char* list, Word title,
                  const std::vector<std::u16string>& texts) {
    if (!json) {
        print(Stream::Output, say(title) + "\n");
    }
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const std::u16string& text = texts[static_cast<std::size_t>(i)];
        if (json) {
            nlohmann::ordered_json line{{"type", "history"}, {"list", list}, {"position", i}};
            putText(line, "text", text);
            printJson(line);
        } else {
            printLine(displayName(text));
        }
    }
}

}  // namespace

std::string unreadableSettings(const FileProblem& problem) {
    return say(Word::SettingsUnreadable,
               {toUtf8(displayName(problem.path)), systemReason(problem.system)});
}

int listCommand(const ProgramFiles& files, bool json) {
    const operations::Tables tables = operations::loadTables(files);
    if (tables.unreadable) {
        print(Stream::Error, "yolt: " + unreadableSettings(*tables.unreadable) + "\n");
        return kExitFailure;
    }
    const CandidateTable& candidates = tables.candidates;
    const HistoryTable& history = tables.history;
    if (!json) {
        print(Stream::Output, say(Word::ListCandidates) + "\n");
    }
    // Each slot gets a line whatever it holds, so the index printed is the slot's own number.
    for (int i = 0; i < kCandidateCount; ++i) {
        const Candidate& candidate = candidates.slots[static_cast<std::size_t>(i)];
        if (json) {
            nlohmann::ordered_json line{{"type", "candidate"}, {"index", i}};
            putText(line, "search", candidate.search);
            putText(line, "replace", candidate.replace);
            printJson(line);
        } else {
            printLine(displayText(candidateLine(i, candidate)));
        }
    }
    printHistory(json, "search", Word::ListSearches, shownSearches(history));
    printHistory(json, "replace", Word::ListReplacements, shownReplacements(history));
    return kExitSuccess;
}

}  // namespace yolt::cli

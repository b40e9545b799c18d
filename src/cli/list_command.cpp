#include "cli/list_command.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/display.h"
#include "cli/exit_status.h"
#include "cli/json_text.h"
#include "cli/messages.h"
#include "platform/file_io.h"
#include "platform/text.h"
#include "settings/candidates.h"
#include "settings/history.h"

namespace yolt::cli {
namespace {

void printLine(const std::u16string& shown) {
    print(Stream::Output, "  " + toUtf8(shown) + "\n");
}

void printJson(const nlohmann::ordered_json& line) {
    print(Stream::Output, line.dump() + "\n");
}

void printHistory(bool json, const char* list, Phrase title,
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

std::optional<std::string> unreadableSettings(const ProgramFiles& files) {
    const FileRead probe = probeFile(files.settings);
    if (probe.status != FileRead::Status::Unreadable) {
        return std::nullopt;
    }
    return say(Phrase::SettingsUnreadable,
               {toUtf8(displayName(files.settings)), systemReason(probe.error)});
}

int listCommand(const ProgramFiles& files, bool json) {
    if (const std::optional<std::string> unreadable = unreadableSettings(files)) {
        print(Stream::Error, "yolt: " + *unreadable + "\n");
        return kExitFailure;
    }
    const CandidateTable candidates = loadCandidates(files.settings);
    const HistoryTable history = loadHistory(files.settings);
    if (!json) {
        print(Stream::Output, say(Phrase::ListCandidates) + "\n");
    }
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
    printHistory(json, "search", Phrase::ListSearches, shownSearches(history));
    printHistory(json, "replace", Phrase::ListReplacements, shownReplacements(history));
    return kExitSuccess;
}

}  // namespace yolt::cli

/*
 * Prints the past runs in the order pastRuns gives them, one line each, and returns success
 * whatever state they are in. Each run goes to printJson or printText: the JSON state is a fixed
 * word from stateName, the text one comes from stateText in the user's language. A run that could
 * not be read still gets its line.
 */
#include "cli/history_command.h"

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/json_text.h"
#include "cli/messages.h"
#include "operations/going_back.h"
#include "platform/text.h"
#include "words/display_text.h"

namespace yolt::cli {
namespace {

bool readable(const PastRun& run) {
    return run.status == RenameLog::Status::Read;
}

const char* stateName(const PastRun& run) {
    // Tested before readable(), which is false for a damaged log too and would report it as
    // "unreadable".
    if (run.status == RenameLog::Status::Damaged) {
        return "damaged";
    }
    if (!readable(run)) {
        return "unreadable";
    }
    return run.undone ? "undone" : "done";
}

std::string stateText(const PastRun& run) {
    if (run.status == RenameLog::Status::Damaged) {
        return say(Word::RunDamaged);
    }
    if (!readable(run)) {
        return say(Word::RunUnreadable, {systemReason(run.error)});
    }
    std::string text = say(run.undone ? Word::RunUndone : Word::RunDone);
    if (run.undoCutShort) {
        text += ", " + say(Word::RunCutShort);
    }
    return text;
}

void printJson(const PastRun& run) {
    nlohmann::ordered_json line{{"type", "run"}, {"number", run.number}};
    if (run.description) {
        putText(line, "time", run.description->time);
        putText(line, "search", run.description->search);
        putText(line, "replace", run.description->replace);
    }
    line["renamed"] = run.renamed;
    line["state"] = stateName(run);
    line["cut_short"] = run.undoCutShort;
    putText(line, "log", run.log);
    print(Stream::Output, line.dump() + "\n");
}

void printText(const PastRun& run) {
    std::string line = std::to_string(run.number);
    // Right-aligns the number in three columns: 7 gets two spaces, 1234 none. The size test keeps
    // the unsigned subtraction from wrapping.
    line.insert(0, line.size() < 3 ? 3 - line.size() : 0, ' ');
    line += "  ";
    if (run.description) {
        line += toUtf8(run.description->time) + "  " +
                toUtf8(displayName(run.description->search)) + " → " +
                toUtf8(displayName(run.description->replace));
    } else {
        line += say(Word::UnknownRunTime);
    }
    if (readable(run)) {
        line += "  " + say(Word::FileCountCell, {std::to_string(run.renamed)});
    }
    line += "  " + stateText(run);
    // The text form names the log only here, where the file itself is what the user has to look
    // at.
    if (!readable(run)) {
        line += "  " + toUtf8(displayName(run.log));
    }
    print(Stream::Output, line + "\n");
}

}  // namespace

int historyCommand(const ProgramFiles& files, bool json) {
    const std::vector<PastRun> runs = operations::pastRuns(files);
    // With JSON an empty history prints nothing at all, so a reader of the lines meets only run
    // objects.
    if (runs.empty() && !json) {
        print(Stream::Output, say(Word::NoRuns) + "\n");
    }
    for (const PastRun& run : runs) {
        if (json) {
            printJson(run);
        } else {
            printText(run);
        }
    }
    return kExitSuccess;
}

}  // namespace yolt::cli

// What an operation did and what it means for the user, decided here once for both front ends: the
// message, how it ended, whether the dialog closes, the state of its buttons. The dialog and the
// command line only show it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/run_result.h"
#include "operations/log_buttons.h"
#include "platform/system_error.h"
#include "settings/history.h"
#include "store/program_files.h"
#include "words/words.h"

namespace yolt::operations {

// How it ended, as the command line's exit status tells it (which number a signal gives is the
// command line's own business).
enum class Ending {
    Success,      // something was (or, for a preview, would be) renamed and nothing is amiss
    Failure,      // a file failed, a log was not written whole, or the work was refused
    BadRule,      // the two texts are not a rule
    Nothing,      // nothing was a target, or there was nothing to undo
    Interrupted,  // stopped on request
};

// One particular of what went wrong beyond the files that failed, which the message only sums up.
struct Notice {
    Word word;
    std::optional<std::u16string> path;  // the program's file it names
    SystemError system;                  // and the system's reason, where it gave one
    std::optional<int> count;            // or how many
};

struct Report {
    RunResult result;
    // The program's message (for a preview: the one the run would show); nullopt for none.
    std::optional<Word> message;
    std::vector<Notice> notices;
    Ending ending = Ending::Nothing;
    bool closesDialog = false;          // a run that went well
    std::optional<LogButtons> buttons;  // nullopt: leave them as they are
    // After a run that renamed something: the history as it now stands in the settings file, and
    // whether it could be written there.
    std::optional<HistoryTable> history;
    bool historyWritten = true;
};

// The verdict on `result`, whose program files are `files`.
Report judged(RunResult result, const ProgramFiles& files);

}  // namespace yolt::operations

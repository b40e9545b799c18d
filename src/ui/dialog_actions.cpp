#include "ui/dialog_actions.h"

#include <initializer_list>
#include <vector>

#include "operations/renaming.h"
#include "operations/tables.h"
#include "platform/system_error.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/dialog_text.h"
#include "ui/message_box.h"
#include "ui/resource.h"
#include "ui/run_texts.h"
#include "ui/shell_open.h"

namespace yolt {
namespace {

const Candidate& slot(const DialogSession& session, int index) {
    return session.candidates.slots[static_cast<std::size_t>(index)];
}

int selectedCandidate(HWND dialog) {
    const int index = listSelection(dialog, IDC_CANDIDATES);
    return isCandidateIndex(index) ? index : -1;
}

// The rule texts hold kMaxTextLength units: the fields take no more, so all that is typed is run.
void fillCombo(HWND dialog, int id, const std::vector<std::u16string>& texts) {
    limitComboText(dialog, id, static_cast<int>(kMaxTextLength));
    for (const std::u16string& text : texts) {
        addComboItem(dialog, id, text);
    }
    selectComboItem(dialog, id, 0);
}

void setLogButtons(HWND dialog, const operations::LogButtons& buttons) {
    enableControl(dialog, IDC_SHOW_LOG, buttons.showLog);
    enableControl(dialog, IDC_SHOW_ERRORS, buttons.showErrors);
    enableControl(dialog, IDC_UNDO, buttons.undo);
}

// The message, and below it the program's file at fault and the system's reason, where there is
// one: the dialog has no other place to tell them.
std::u16string messageOf(const operations::Report& report) {
    if (!report.message) {
        return u"";
    }
    std::u16string text = dialogText(*report.message);
    if (const std::optional<FileProblem>& problem = report.result.problem) {
        text += u"\n\n" + problem->path;
        if (problem->system) {
            text += u"\n" + systemErrorText(problem->system);
        }
    }
    return text;
}

// Disables the windows it is given while it lives. The run's and the undo's messages have no
// owner window, so nothing else keeps the user from the dialog while one is shown (and from
// leaving the box behind, or stacking another).
class InputHeld {
  public:
    explicit InputHeld(std::initializer_list<HWND> windows) {
        for (const HWND window : windows) {
            if (window != nullptr && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                held_.push_back(window);
            }
        }
    }
    ~InputHeld() {
        for (const HWND window : held_) {
            EnableWindow(window, TRUE);
        }
        // The box gave the activation away as it closed, when no window of ours could take it.
        if (!held_.empty()) {
            SetForegroundWindow(held_.front());
        }
    }
    InputHeld(const InputHeld&) = delete;
    InputHeld& operator=(const InputHeld&) = delete;

  private:
    std::vector<HWND> held_;
};

// The rule language's messages are owned by the dialog: the user mends the texts there. The run's
// and the undo's are owned by no window.
void showReport(HWND dialog, const DialogSession& session, const operations::Report& report) {
    const std::u16string message = messageOf(report);
    if (report.result.refusal == RunResult::Refusal::Rule) {
        showWarning(dialog, session.files.basePath, message);
    } else if (!message.empty()) {
        const InputHeld held{dialog, session.preview ? session.preview->window() : nullptr};
        showWarning(nullptr, session.files.basePath, message);
    }
    if (report.buttons) {
        setLogButtons(dialog, *report.buttons);
    }
}

// The drop-down lists of both combo boxes from the history table; the typed texts stay.
void refillHistoryLists(HWND dialog, const DialogSession& session) {
    const std::pair<int, std::vector<std::u16string>> lists[] = {
        {IDC_FIND, shownSearches(session.history)},
        {IDC_REPLACE, shownReplacements(session.history)}};
    for (const auto& [id, texts] : lists) {
        const std::u16string typed = controlText(dialog, id);
        resetCombo(dialog, id);
        for (const std::u16string& text : texts) {
            addComboItem(dialog, id, text);
        }
        setControlText(dialog, id, typed);
    }
}

// A run of the two texts; the dialog ends when it went well. True when it ran and the dialog stays
// open.
bool run(HWND dialog, DialogSession& session, const std::u16string& search,
         const std::u16string& replace) {
    // Renamed in the order the numbers are given, as the preview lists them.
    const RunRequest request{.search = search,
                             .replace = replace,
                             .paths = session.paths,
                             .files = session.files,
                             .naturalOrder = true};
    const operations::Report report = [&] {
        const BusyCursor busy;
        return operations::run(request);
    }();
    showReport(dialog, session, report);
    if (report.closesDialog) {
        EndDialog(dialog, IDOK);
        return false;
    }
    // The dialog has no message for a settings file it cannot write; the run is done and logged
    // all the same, and the lists show the history as it would have been.
    if (report.history) {
        session.history = *report.history;
        refillHistoryLists(dialog, session);
    }
    return report.result.refusal != RunResult::Refusal::Rule;
}

}  // namespace

void loadTables(HWND dialog, DialogSession& session) {
    operations::Tables tables = operations::loadTables(session.files);
    session.candidates = std::move(tables.candidates);
    session.history = std::move(tables.history);
    for (int i = 0; i < kCandidateCount; ++i) {
        addListLine(dialog, IDC_CANDIDATES, candidateLine(i, slot(session, i)));
    }
    setListSelection(dialog, IDC_CANDIDATES, 0);
    fillCombo(dialog, IDC_FIND, shownSearches(session.history));
    fillCombo(dialog, IDC_REPLACE, shownReplacements(session.history));
}

void initLogButtons(HWND dialog, const DialogSession& session) {
    const operations::LogButtons buttons = operations::logButtonsFor(session.files);
    if (!buttons.showLog) {
        enableControl(dialog, IDC_SHOW_LOG, false);
    }
    if (!buttons.showErrors) {
        enableControl(dialog, IDC_SHOW_ERRORS, false);
    }
    if (!buttons.undo) {
        enableControl(dialog, IDC_UNDO, false);
    }
}

bool okCommand(HWND dialog, DialogSession& session) {
    const std::optional<RunTexts> texts = textsForOk(dialog, session.candidates);
    return texts && !session.paths.empty() && run(dialog, session, texts->search, texts->replace);
}

bool runCandidate(HWND dialog, DialogSession& session, int index) {
    if (!isCandidateIndex(index) || session.paths.empty() || slot(session, index).empty()) {
        return false;
    }
    const Candidate candidate = slot(session, index);
    return run(dialog, session, candidate.search, candidate.replace);
}

operations::Report undoCommand(HWND dialog, DialogSession& session) {
    operations::Report report = [&] {
        const BusyCursor busy;
        return operations::undo({.files = session.files});
    }();
    showReport(dialog, session, report);
    return report;
}

void showLog(HWND dialog, const DialogSession& session) {
    openForUser(dialog, session.files.renameLog);
}

void showErrors(HWND dialog, const DialogSession& session) {
    openForUser(dialog, session.files.errorLog);
}

void editCandidateCommand(HWND dialog, const DialogSession& session) {
    const int index = selectedCandidate(dialog);
    if (index < 0) {
        return;
    }
    setControlText(dialog, IDC_FIND, slot(session, index).search);
    setControlText(dialog, IDC_REPLACE, slot(session, index).replace);
}

// The settings file may not be writable (a read-only folder); the dialog has no message for
// that, and the list shows the slot as the user left it for as long as the dialog is open.
void registerCandidateCommand(HWND dialog, DialogSession& session) {
    const int index = selectedCandidate(dialog);
    if (index < 0) {
        return;
    }
    static_cast<void>(operations::storeCandidate(
        session.candidates, index,
        {controlText(dialog, IDC_FIND), controlText(dialog, IDC_REPLACE)}, session.files));
    replaceListLine(dialog, IDC_CANDIDATES, index, candidateLine(index, slot(session, index)));
}

void deleteCandidateCommand(HWND dialog, DialogSession& session) {
    const int index = selectedCandidate(dialog);
    if (index < 0) {
        return;
    }
    static_cast<void>(operations::emptyCandidate(session.candidates, index, session.files));
    replaceListLine(dialog, IDC_CANDIDATES, index, candidateLine(index, slot(session, index)));
}

void clearHistoryCommand(HWND dialog, DialogSession& session) {
    // As with the candidates, a settings file that cannot be written has no message of its own.
    static_cast<void>(operations::forgetHistory(session.history, session.files));
    resetCombo(dialog, IDC_FIND);
    resetCombo(dialog, IDC_REPLACE);
}

}  // namespace yolt

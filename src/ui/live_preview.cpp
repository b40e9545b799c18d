#include "ui/live_preview.h"

#include <string>

#include "platform/wide.h"
#include "settings/preview_settings.h"
#include "ui/dialog_text.h"
#include "ui/preview_text.h"

namespace yolt {
namespace {

// After the last keystroke: long enough not to plan at each of a quick typist's keys.
constexpr UINT kPause = 150;
// A plan quicker than this is shown without a word in between.
constexpr UINT kBusyAfter = 300;

}  // namespace

LivePreview::LivePreview(HWND dialog, HFONT font, ProgramFiles files,
                         std::vector<std::u16string> paths, WalkOptions walk)
    : dialog_(dialog),
      files_(files),
      window_(dialog, font, [this] { setShown(false); }),
      planner_(dialog, kPlanReady, std::move(files), std::move(paths), std::move(walk), {},
               kFactsRead) {
    const bool shown = loadPreviewShown(files_.settings);
    addSystemMenuItem(dialog_, kMenuItem, dialogText(Word::PreviewMenuItem), shown);
    if (shown) {
        window_.show();
        schedule(0);
    }
}

// The window goes at once; the planner then stops the work in hand and waits for it.
LivePreview::~LivePreview() {
    KillTimer(dialog_, kTimer);
    KillTimer(dialog_, kBusyTimer);
    window_.hide();
}

void LivePreview::textsChanged() {
    planner_.cancel();
    note_.clear();
    schedule(kPause);
}

void LivePreview::filesChanged(std::u16string note) {
    planner_.filesChanged();
    working_ = false;
    listed_ = false;
    note_ = std::move(note);
    if (!note_.empty()) {
        window_.setStatus(note_);
    }
    schedule(0);
}

void LivePreview::pathsChanged(std::vector<std::u16string> paths) {
    planner_.pathsChanged(std::move(paths));
    listed_ = false;
    note_.clear();
    schedule(0);
}

void LivePreview::walkChanged(WalkOptions walk) {
    planner_.walkChanged(std::move(walk));
    listed_ = false;
    note_.clear();
    schedule(0);
}

// Listing the files while they are renamed would only be thrown away.
void LivePreview::workStarts() {
    working_ = true;
    planner_.filesChanged();
    KillTimer(dialog_, kTimer);
    KillTimer(dialog_, kBusyTimer);
}

void LivePreview::workProgress(int done, int total) {
    window_.setStatus(progressStatus(done, total));
}

void LivePreview::workEnds() {
    working_ = false;
    schedule(0);
}

void LivePreview::schedule(UINT delay) {
    if (window_.shown() && !working_) {
        SetTimer(dialog_, kTimer, delay, nullptr);
    }
}

// Listed before anything is typed, so that the first keystroke is answered as fast as the rest.
void LivePreview::refresh(const std::optional<RunTexts>& texts) {
    KillTimer(dialog_, kTimer);
    if (!window_.shown() || working_) {
        return;
    }
    if (!listed_ && note_.empty()) {
        window_.setStatus(dialogText(Word::ListingStatus));
    }
    planner_.plan(texts);
    slow_ = false;
    SetTimer(dialog_, kBusyTimer, kBusyAfter, nullptr);
}

void LivePreview::planTakesLong() {
    KillTimer(dialog_, kBusyTimer);
    slow_ = true;
    if (listed_ && note_.empty() && !working_) {
        window_.setStatus(dialogText(Word::PlanningStatus));
    }
}

void LivePreview::planReady() {
    std::optional<PreviewPlanner::Plan> plan = planner_.take();
    if (!plan || working_) {
        return;
    }
    KillTimer(dialog_, kBusyTimer);
    listed_ = true;
    slow_ = false;
    if (plan->failed || !plan->texts) {
        window_.setRows({});
        window_.setStatus(!note_.empty() ? note_
                          : plan->failed ? internalErrorStatus()
                                         : dialogText(Word::NoTextsStatus));
        return;
    }
    window_.setStatus(note_.empty() ? previewStatus(plan->report, *plan->texts, plan->walk)
                                    : note_);
    window_.setRows(std::move(plan->report.result.outcomes));
}

// Kept facts are not read again, so a plan that only uses them is quick and says nothing of them.
void LivePreview::factsRead() {
    const std::optional<PreviewPlanner::FactsRead> count = planner_.factsRead();
    if (!count || !slow_ || !note_.empty()) {
        return;
    }
    window_.setStatus(dialogText(Word::ReadingFactsStatus,
                                 {std::to_string(count->read), std::to_string(count->of)}));
}

bool LivePreview::systemCommand(WPARAM command) {
    if ((command & 0xFFF0) != kMenuItem) {
        return false;
    }
    setShown(!window_.shown());
    return true;
}

// The settings file may not be writable; the choice then holds while the dialog is open.
void LivePreview::setShown(bool shown) {
    CheckMenuItem(GetSystemMenu(dialog_, FALSE), kMenuItem,
                  MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
    static_cast<void>(savePreviewShown(files_.settings, shown));
    if (shown) {
        window_.show();
        schedule(0);
    } else {
        window_.hide();
    }
}

}  // namespace yolt

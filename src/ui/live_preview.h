// The dialog's live preview: what OK would do with the texts as they stand, shown in a window
// beside the dialog a short pause after they change. The files are listed from the disk once, when
// first needed, and afresh after a run or an undo; each refresh plans the run again over that
// listing. Both are done off the dialog's thread (PreviewPlanner), so the dialog answers its keys
// while they take long. Nothing is ever renamed. The dialog's system menu item "プレビュー" shows
// or hides the window, and the settings file remembers which.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/walk_options.h"
#include "store/program_files.h"
#include "ui/preview_planner.h"
#include "ui/preview_window.h"
#include "ui/run_texts.h"
#include "ui/system_menu.h"

namespace yolt {

class LivePreview {
  public:
    // The dialog's timers, message and system menu item that belong to the preview.
    static constexpr UINT_PTR kTimer = 0x5950;      // the texts have rested: plan them
    static constexpr UINT_PTR kBusyTimer = 0x5951;  // a plan takes long: say so
    static constexpr UINT kPlanReady = WM_APP + 0x50;
    static constexpr UINT kFactsRead = WM_APP + 0x51;
    static constexpr UINT kMenuItem = kPreviewMenuItem;

    // Adds the menu item to `dialog` and opens the window, in the dialog's `font`, unless the
    // settings file says hidden. The files are walked as `walk` says.
    LivePreview(HWND dialog, HFONT font, ProgramFiles files, std::vector<std::u16string> paths,
                WalkOptions walk = {});
    ~LivePreview();
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;

    HWND window() const { return window_.handle(); }

    // The texts are being typed: the plan in hand is of no use, and a new one is made once they
    // rest.
    void textsChanged();
    // A run or an undo may have renamed files: lists them afresh and refreshes. `note`, when not
    // empty, stands in the status line until the texts change.
    void filesChanged(std::u16string note = {});
    // Other paths (dropped on the dialog), or another walk of them (the options changed): lists
    // them afresh and refreshes.
    void pathsChanged(std::vector<std::u16string> paths);
    void walkChanged(WalkOptions walk);
    // A run or an undo is at work on the files: the preview waits until filesChanged() and says how
    // far the work has come.
    void workStarts();
    void workProgress(int done, int total);
    // The work is over; filesChanged() follows where it renamed anything.
    void workEnds();
    // kTimer has elapsed: plans `texts`, the texts OK would run now.
    void refresh(const std::optional<RunTexts>& texts);
    // kBusyTimer has elapsed before the plan was ready.
    void planTakesLong();
    // kPlanReady: shows the plan, unless a newer one has been asked for since.
    void planReady();
    // kFactsRead: a plan that takes long says how many files' dates it has read.
    void factsRead();
    // WM_SYSCOMMAND: true when `command` is the menu item, which then shows or hides the window.
    bool systemCommand(WPARAM command);

  private:
    void setShown(bool shown);
    void schedule(UINT delay);

    HWND dialog_;
    ProgramFiles files_;
    PreviewWindow window_;
    PreviewPlanner planner_;
    bool listed_ = false;   // the planner has listed the files as they are
    bool working_ = false;  // a run or an undo works: the preview shows its progress, not plans
    bool slow_ = false;     // the plan asked for last takes long: its progress is shown
    std::u16string note_;
};

}  // namespace yolt

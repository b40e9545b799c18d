#include "ui/live_preview.h"

#include "batch/rename_run.h"
#include "settings/preview_settings.h"
#include "ui/controls.h"
#include "ui/preview_text.h"

namespace yolt {
namespace {

// After the last keystroke: long enough not to plan at each of a quick typist's keys.
constexpr UINT kPause = 150;

}  // namespace

LivePreview::LivePreview(HWND dialog, ProgramFiles files, std::vector<std::u16string> paths)
    : dialog_(dialog),
      files_(std::move(files)),
      paths_(std::move(paths)),
      window_(dialog, [this] { setShown(false); }) {
    const bool shown = loadPreviewShown(files_.settings);
    const HMENU menu = GetSystemMenu(dialog_, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (shown ? MF_CHECKED : MF_UNCHECKED), kMenuItem, L"プレビュー");
    if (shown) {
        window_.show();
        schedule(0);
    }
}

LivePreview::~LivePreview() {
    KillTimer(dialog_, kTimer);
}

void LivePreview::textsChanged() {
    schedule(kPause);
}

void LivePreview::filesChanged() {
    snapshot_.reset();
    schedule(0);
}

void LivePreview::schedule(UINT delay) {
    if (window_.shown()) {
        SetTimer(dialog_, kTimer, delay, nullptr);
    }
}

void LivePreview::refresh(const std::optional<RunTexts>& texts) {
    KillTimer(dialog_, kTimer);
    if (!window_.shown()) {
        return;
    }
    // Listed before anything is typed, so that the first keystroke is answered as fast as the rest.
    if (!snapshot_) {
        window_.setStatus(kListingStatus);
        RedrawWindow(window_.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const BusyCursor busy;
        RealDisk disk;
        snapshot_.emplace(DiskSnapshot::take(paths_, files_, disk));
    }
    if (!texts) {
        window_.setRows({});
        window_.setStatus(kNoTextsStatus);
        return;
    }
    RunResult result =
        previewRename({texts->search, texts->replace, paths_, files_, {}}, *snapshot_);
    window_.setStatus(previewStatus(result, *texts));
    window_.setRows(std::move(result.outcomes));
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

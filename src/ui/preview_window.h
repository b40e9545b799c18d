// The preview window: beside the dialog and owned by it, one row per target of the run the texts
// would make (old name, new name, why it would fail, folder) above a status line. The list is
// virtual: it asks for the cells of the rows it shows, so thousands of rows cost nothing.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/run_result.h"
#include "ui/preview_text.h"

namespace yolt {

class PreviewWindow {
  public:
    // Made hidden, owned by `owner` and in `font` (the owner's). `closed` runs when the user closes
    // it with its close box, which only hides it.
    PreviewWindow(HWND owner, HFONT font, std::function<void()> closed);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    HWND handle() const { return window_; }
    bool shown() const;
    // Shows it without taking the focus from the owner; the first time, beside the owner (to its
    // right, or below it where the screen has no room).
    void show();
    void hide();

    void setRows(std::vector<FileOutcome> rows);
    void setStatus(std::u16string_view text);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT notify(NMHDR& header);
    void createControls(HFONT font);
    void layout();
    void placeBesideOwner();
    void fitColumns();

    HWND owner_;
    std::function<void()> closed_;
    HWND window_ = nullptr;
    HWND list_ = nullptr;
    HWND status_ = nullptr;
    bool placed_ = false;
    std::vector<FileOutcome> rows_;
    std::u16string base_;  // the rows' folders are shown from here
    std::u16string cell_;  // the cell the list last asked for
    std::array<bool, kPreviewColumnCount> sizedByUser_{};
    std::array<int, kPreviewColumnCount> widths_{};  // as last set
};

}  // namespace yolt

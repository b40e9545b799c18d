// Test helper: the real main dialog from the real template, run modally on its own thread as the
// program runs it, and driven from the test's thread with messages.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/program_files.h"
#include "ui/dialog_session.h"

namespace yolt {

class DialogHarness {
  public:
    // Starts the dialog on the program's files and the argument paths, as the program starts it,
    // and waits until the dialog is shown.
    explicit DialogHarness(const ProgramFiles& files, std::vector<std::u16string> paths = {});
    // Cancels the dialog if it is still open.
    ~DialogHarness();
    DialogHarness(const DialogHarness&) = delete;
    DialogHarness& operator=(const DialogHarness&) = delete;

    HWND window() const { return window_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }

    // A WM_COMMAND as a click (or the given notification) of control `id` sends it.
    void command(int id, int notification = BN_CLICKED);
    void setText(int id, const std::u16string& text);
    std::u16string text(int id) const;
    bool enabled(int id) const { return IsWindowEnabled(control(id)) != 0; }
    // The control with the keyboard focus in the dialog's thread.
    HWND focus() const;
    // Gives control `id` the focus, as Tab would.
    void focusOn(int id);

    // Whether the dialog has ended within `wait`, and its result (-1 while it is open).
    bool ended(std::chrono::milliseconds wait = std::chrono::seconds(3));
    int result();

  private:
    DialogSession session_;
    std::future<INT_PTR> future_;
    std::optional<int> result_;
    std::atomic<DWORD> threadId_{0};
    std::thread thread_;
    HWND window_ = nullptr;
};

}  // namespace yolt

/*
 * Runs the main dialog on a thread of its own and lets a test drive it with window messages. The
 * constructor starts the modal loop inside a packaged task and polls until the window shows. The
 * other methods then act on that window from the test's thread, and the future carries the
 * dialog's return value back. The destructor asks the dialog to close until the future is ready,
 * and only then joins the thread.
 */
#include "ui/dialog_harness.h"

#include <chrono>
#include <vector>

#include "platform/wide.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

BOOL CALLBACK findDialog(HWND window, LPARAM found) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    // #32770 is the window class the system gives its dialogs.
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

DialogHarness::DialogHarness(const ProgramFiles& files, std::vector<std::u16string> paths) {
    session_.files = files;
    session_.paths = std::move(paths);
    std::packaged_task<INT_PTR()> task([this] {
        threadId_ = GetCurrentThreadId();
        return runMainDialog(GetModuleHandleW(nullptr), session_);
    });
    future_ = task.get_future();
    thread_ = std::thread(std::move(task));
    // Up to 3000 rounds of 10 ms, so about half a minute, before window_ is left null.
    for (int attempt = 0; attempt < 3000 && window_ == nullptr; ++attempt) {
        std::this_thread::sleep_for(10ms);
        EnumThreadWindows(threadId_, findDialog, reinterpret_cast<LPARAM>(&window_));
    }
}

// A dialog that was never found (it failed to open, or opened too late) is ended through its
// thread's queue, so that a failed test ends instead of waiting for it forever.
DialogHarness::~DialogHarness() {
    while (!ended(0ms)) {
        if (window_ != nullptr) {
            PostMessageW(window_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        } else {
            PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        }
        static_cast<void>(ended(200ms));
    }
    thread_.join();
}

void DialogHarness::command(int id, int notification) {
    // Sent, not posted: the call returns once the dialog's thread has handled it, so a test can
    // check the effect at once.
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, notification),
                 reinterpret_cast<LPARAM>(control(id)));
}

HWND DialogHarness::focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(threadId_, &info) ? info.hwndFocus : nullptr;
}

void DialogHarness::focusOn(int id) {
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(id)), TRUE);
}

void DialogHarness::setText(int id, const std::u16string& text) {
    SetDlgItemTextW(window_, id, wide(text));
}

std::u16string DialogHarness::text(int id) const {
    std::vector<wchar_t> buffer(1024, L'\0');
    const UINT length = GetDlgItemTextW(window_, id, buffer.data(), 1024);
    return fromWide(buffer.data(), length);
}

bool DialogHarness::ended(std::chrono::milliseconds wait) {
    // A future gives its value only once, so the result is kept and looked at first on later
    // calls.
    if (!result_ && future_.wait_for(wait) == std::future_status::ready) {
        result_ = static_cast<int>(future_.get());
    }
    return result_.has_value();
}

int DialogHarness::result() {
    return ended() ? *result_ : -1;
}

}  // namespace yolt

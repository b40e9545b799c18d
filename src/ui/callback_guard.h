// Where the system calls the program's window code: an exception must not unwind through the
// system's own frames. It ends at that boundary, and the user is told. The files stay safe as they
// are: a run records each rename in its log before making it.
#pragma once

#include <windows.h>

#include <exception>
#include <string_view>

namespace yolt {

// Tells the user that handling a message failed: a message box owned by the program's main dialog
// (the window `window` belongs to), with its caption. One at a time: a failure while it is shown
// is not told again.
// `detail` is the exception's own word for it, if any.
void reportInternalError(HWND window, std::string_view detail) noexcept;

// What `handle` (a window's handling of one message) returns; when it throws, `fallback`, once the
// failure has been reported.
template <typename Result, typename Handle>
Result guarded(HWND window, Result fallback, Handle&& handle) noexcept {
    try {
        return handle();
    } catch (const std::exception& failure) {
        reportInternalError(window, failure.what());
    } catch (...) {
        reportInternalError(window, {});
    }
    return fallback;
}

}  // namespace yolt

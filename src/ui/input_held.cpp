#include "ui/input_held.h"

namespace yolt {

InputHeld::InputHeld(std::initializer_list<HWND> windows) : focus_(GetFocus()) {
    for (const HWND window : windows) {
        if (window != nullptr && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            held_.push_back(window);
        }
    }
}

InputHeld::~InputHeld() {
    for (const HWND window : held_) {
        EnableWindow(window, TRUE);
    }
    if (held_.empty()) {
        return;
    }
    // A box gave the activation away as it closed, when no window of ours could take it; and a
    // disabled window loses the focus.
    SetForegroundWindow(held_.front());
    if (focus_ != nullptr && IsChild(held_.front(), focus_) && IsWindowEnabled(focus_) &&
        IsWindowVisible(focus_) && GetFocus() != focus_) {
        SendMessageW(held_.front(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(focus_), TRUE);
    }
}

}  // namespace yolt

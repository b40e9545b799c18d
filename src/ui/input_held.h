// Windows of the dialog that take no input for a while: while a message without an owner window is
// shown (nothing else keeps the user from the dialog then, and from leaving the box behind, or
// stacking another), and while a run or an undo works.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace yolt {

// Disables the windows it is given while it lives; the first of them is brought to the front
// again at the end, and the control that had the focus in it gets it back.
class InputHeld {
  public:
    explicit InputHeld(std::initializer_list<HWND> windows);
    ~InputHeld();
    InputHeld(const InputHeld&) = delete;
    InputHeld& operator=(const InputHeld&) = delete;

  private:
    std::vector<HWND> held_;
    HWND focus_ = nullptr;
};

}  // namespace yolt

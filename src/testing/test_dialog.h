// Test helper: a dialog with the main dialog's control ids that the platform's dialog functions
// can act on — the in-memory stand-in on Linux, a real (hidden) window with child controls on
// Windows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace yolt {

class TestDialog {
  public:
    TestDialog();

    WindowHandle handle() const { return handle_.get(); }
    bool enabled(int id) const;
    // The lines of a list box or the items of a combo box.
    std::vector<std::u16string> lines(int id) const;
    // The selected line or item; -1 when none.
    int selection(int id) const;
    std::u16string text(int id) const;
    void setText(int id, std::u16string_view text);

  private:
    std::shared_ptr<void> handle_;
};

}  // namespace yolt

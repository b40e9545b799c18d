// Test helper: collects the warnings shown while it lives, instead of showing them.
#pragma once

#include <string>
#include <vector>

#include "ui/message_box.h"

namespace yolt {

// Puts a sink of its own in place for its lifetime and gives back the one it replaced, so captures
// can nest if they end in the reverse order. The sink holds `this`, which is why the object can be
// neither copied nor moved.
class WarningCapture {
  public:
    WarningCapture()
        : previous_(
              setWarningSink([this](const Warning& warning) { warnings_.push_back(warning); })) {}
    ~WarningCapture() { setWarningSink(std::move(previous_)); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    const std::vector<Warning>& warnings() const { return warnings_; }
    std::vector<std::u16string> texts() const {
        std::vector<std::u16string> texts;
        for (const Warning& warning : warnings_) {
            texts.push_back(warning.text);
        }
        return texts;
    }

  private:
    // Declared before previous_, whose initializer installs the sink that writes here.
    std::vector<Warning> warnings_;
    WarningSink previous_;
};

}  // namespace yolt

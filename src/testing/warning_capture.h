// Test helper: collects the warnings shown while it lives, instead of showing them.
#pragma once

#include <string>
#include <vector>

#include "platform/warning.h"

namespace yolt {

class WarningCapture {
  public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    const std::vector<Warning>& warnings() const { return warnings_; }
    std::vector<std::u16string> texts() const;

  private:
    std::vector<Warning> warnings_;
    WarningSink previous_;
};

}  // namespace yolt

#include "testing/warning_capture.h"

namespace yolt {

WarningCapture::WarningCapture() {
    setWarningSink([this](const Warning& warning) { warnings_.push_back(warning); });
}

WarningCapture::~WarningCapture() {
    setWarningSink({});
}

std::vector<std::u16string> WarningCapture::texts() const {
    std::vector<std::u16string> texts;
    for (const Warning& warning : warnings_) {
        texts.push_back(warning.text);
    }
    return texts;
}

}  // namespace yolt

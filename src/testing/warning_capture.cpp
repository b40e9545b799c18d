/*
 * Installs a sink that stores each warning, keeps the sink it replaced and puts that back at the
 * end, so nested captures must end in reverse order.
 */
#include "testing/warning_capture.h"

namespace yolt {

WarningCapture::WarningCapture()
    : previous_(setWarningSink([this](const Warning& warning) { warnings_.push_back(warning); })) {}

WarningCapture::~WarningCapture() {
    setWarningSink(std::move(previous_));
}

std::vector<std::u16string> WarningCapture::texts() const {
    std::vector<std::u16string> texts;
    for (const Warning& warning : warnings_) {
        texts.push_back(warning.text);
    }
    return texts;
}

}  // namespace yolt

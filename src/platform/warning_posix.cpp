/*
 * Appends warnings to a process-wide list instead of waiting for anyone; taking them empties it.
 */
#include "platform/warning_presentation.h"

#include <utility>

namespace yolt {
namespace {
std::vector<Warning> theRecord;
}

void presentWarning(const Warning& warning) {
    theRecord.push_back(warning);
}

std::vector<Warning> takeRecordedWarnings() {
    return std::exchange(theRecord, {});
}

}  // namespace yolt

/*
 * Collects opens in a process-wide list that taking empties, so an open is handed out once.
 */
#include <utility>

#include "platform/shell_presentation.h"

namespace yolt {
namespace {
std::vector<ShellOpen> theRecord;
}

void presentShellOpen(const ShellOpen& open) {
    theRecord.push_back(open);
}

std::vector<ShellOpen> takeRecordedShellOpens() {
    return std::exchange(theRecord, {});
}

}  // namespace yolt

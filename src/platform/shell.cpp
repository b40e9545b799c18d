/*
 * Sends an open to the sink while one is set, otherwise to the platform's presentation; the sink
 * is process-wide and an empty one restores the platform's way.
 */
#include "platform/shell.h"

#include "platform/shell_presentation.h"

#include <utility>

namespace yolt {
namespace {
ShellOpenSink theSink;
}

void openForUser(WindowHandle owner, const std::u16string& path) {
    const ShellOpen open{owner, path};
    if (theSink) {
        theSink(open);
    } else {
        presentShellOpen(open);
    }
}

ShellOpenSink setShellOpenSink(ShellOpenSink sink) {
    return std::exchange(theSink, std::move(sink));
}

}  // namespace yolt

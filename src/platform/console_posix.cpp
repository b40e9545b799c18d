/*
 * Writes bytes to a standard descriptor until all are out or a write fails, and takes colour to be
 * available on any terminal.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

namespace yolt {
namespace {

int descriptor(Stream stream) {
    return stream == Stream::Output ? STDOUT_FILENO : STDERR_FILENO;
}

}  // namespace

void writeToConsole(Stream stream, std::string_view utf8) {
    while (!utf8.empty()) {
        const ssize_t written = write(descriptor(stream), utf8.data(), utf8.size());
        // An interrupted write has put out nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        utf8.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool showsColour(Stream stream) {
    return isatty(descriptor(stream)) == 1;
}

}  // namespace yolt

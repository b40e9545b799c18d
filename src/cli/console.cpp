/*
 * Collects standard output in one shared buffer and writes it in large pieces, emptying it before
 * each write to standard error so that the two streams keep the order they were printed in.
 */
#include "cli/console.h"

#include <cstdlib>
#include <string>

namespace yolt::cli {
namespace {

std::string theBuffer;
// 65,536 bytes. It is a threshold, not a cap: a long text is appended whole before the size is
// checked.
constexpr std::size_t kBufferLimit = 1 << 16;

}  // namespace

void print(Stream stream, std::string_view utf8) {
    if (stream == Stream::Error) {
        flushConsole();
        writeToConsole(Stream::Error, utf8);
        return;
    }
    theBuffer += utf8;
    if (theBuffer.size() >= kBufferLimit) {
        flushConsole();
    }
}

void flushConsole() {
    if (!theBuffer.empty()) {
        writeToConsole(Stream::Output, theBuffer);
        theBuffer.clear();
    }
}

bool colourWanted() {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && noColour[0] != '\0') {
        return false;
    }
    return showsColour(Stream::Output);
}

}  // namespace yolt::cli

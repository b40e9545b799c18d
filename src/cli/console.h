// Standard output and standard error, written as UTF-8: bytes as they are when redirected, and
// on a Windows console as UTF-16, so that every character shows whatever the console's code page.
#pragma once

#include <string_view>

namespace yolt::cli {

enum class Stream { Output, Error };

// Output is buffered until flushConsole() or the next write to standard error.
void writeText(Stream stream, std::string_view utf8);
void flushConsole();

// Standard output is a terminal that shows colour escape sequences (on Windows, once they have
// been switched on) and NO_COLOR is not set to a non-empty value.
bool colourWanted();

}  // namespace yolt::cli

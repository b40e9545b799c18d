// Standard output and standard error.
#pragma once

#include <string_view>

namespace yolt {

enum class Stream { Output, Error };

// Writes UTF-8 text as it is where the stream is redirected, and as UTF-16 on a Windows console,
// so that every character shows whatever the console's code page.
void writeToConsole(Stream stream, std::string_view utf8);

// The stream is a terminal that takes colour escape sequences (switched on where that is needed).
bool showsColour(Stream stream);

}  // namespace yolt

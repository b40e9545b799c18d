// Standard output and standard error as the command line prints to them: UTF-8 text, standard
// output buffered until flushConsole() or the next write to standard error.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace yolt::cli {

void print(Stream stream, std::string_view utf8);
void flushConsole();

// Standard output is a terminal that shows colour and NO_COLOR is not set to a non-empty value.
bool colourWanted();

}  // namespace yolt::cli

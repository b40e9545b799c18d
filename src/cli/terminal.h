// The platform's side of console.h.
#pragma once

#include <string_view>

#include "cli/console.h"

namespace yolt::cli {

void writeNow(Stream stream, std::string_view utf8);
// A terminal that takes colour escape sequences (switched on where that is needed).
bool showsColour(Stream stream);

}  // namespace yolt::cli

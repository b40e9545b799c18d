// --list: the ten candidates and the search and replacement history, as the dialog shows them.
#pragma once

namespace yolt::cli {

// Returns the exit status, 0.
int listCommand(bool json);

}  // namespace yolt::cli

// The platform's own way of opening a file for the user, one implementation per platform.
#pragma once

#include "platform/shell.h"

namespace yolt {

void presentShellOpen(const ShellOpen& open);

}  // namespace yolt

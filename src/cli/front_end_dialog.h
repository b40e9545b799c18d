// The dialog handle the library's run and undo are given: on Linux an in-memory stand-in whose
// button states nobody reads, on Windows none (the dialog functions then do nothing).
#pragma once

#include "platform/window.h"

namespace yolt::cli {

WindowHandle frontEndDialog();

}  // namespace yolt::cli

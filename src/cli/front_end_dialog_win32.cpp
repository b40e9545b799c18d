/*
 * Hands out a null handle, so no window is created here.
 */
#include "cli/front_end_dialog.h"

namespace yolt::cli {

WindowHandle frontEndDialog() {
    return nullptr;
}

}  // namespace yolt::cli

#include "cli/front_end_dialog.h"
#include "platform/dialog_standin.h"

namespace yolt::cli {

WindowHandle frontEndDialog() {
    static StandInDialog dialog;
    return dialog.handle();
}

}  // namespace yolt::cli

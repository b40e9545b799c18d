/*
 * Builds a dialog session from the command line and runs the main dialog on it: argument 0 gives
 * the program's files, the rest the paths.
 */
#include "ui/start_up.h"

#include "platform/program_arguments.h"
#include "ui/main_dialog.h"

namespace yolt {

int startUp(HINSTANCE instance) {
    const std::vector<std::u16string> arguments = programArguments(0, nullptr);
    // front() and begin() + 1 below need at least one argument.
    if (arguments.empty()) {
        return 0;
    }
    DialogSession session;
    session.files = deriveProgramFiles(arguments.front());
    session.paths.assign(arguments.begin() + 1, arguments.end());
    runMainDialog(instance, session);
    return 0;
}

}  // namespace yolt

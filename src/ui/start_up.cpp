#include "ui/start_up.h"

#include <shellapi.h>

#include <vector>

#include "batch/program_files.h"
#include "platform/resource.h"
#include "platform/wide.h"
#include "ui/main_dialog.h"

namespace yolt {

int startUp(HINSTANCE instance) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return 0;
    }
    setProgramFiles(deriveProgramFiles(fromWide(arguments[0])));
    std::vector<std::u16string> paths;
    for (int i = 1; i < count; ++i) {
        paths.push_back(fromWide(arguments[i]));
    }
    setArgumentPaths(std::move(paths));
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, mainDialogProc, 0);
    LocalFree(arguments);
    return 0;
}

}  // namespace yolt

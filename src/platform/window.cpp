/*
 * Holds one process-wide handle, null until setMainWindow stores one.
 */
#include "platform/window.h"

namespace yolt {
namespace {
WindowHandle theMainWindow = nullptr;
}

WindowHandle mainWindow() {
    return theMainWindow;
}

void setMainWindow(WindowHandle dialog) {
    theMainWindow = dialog;
}

}  // namespace yolt

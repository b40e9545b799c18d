// The program's one window: the main dialog, once it has initialised.
#pragma once

namespace yolt {

// An HWND on Windows; on Linux the address of the in-memory stand-in dialog.
using WindowHandle = void*;

// Null until the main dialog has initialised. It owns the rule language's message boxes and
// receives the candidate-run message.
WindowHandle mainWindow();
void setMainWindow(WindowHandle dialog);

}  // namespace yolt

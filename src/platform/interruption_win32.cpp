/*
 * Keeps the first console event in an atomic, because the system calls the handler on a thread of
 * its own while the run polls interruption().
 */
#include <windows.h>

#include <atomic>

#include "platform/interruption.h"

namespace yolt {
namespace {

std::atomic<Interruption> theInterruption = Interruption::None;

BOOL WINAPI noteEvent(DWORD event) {
    Interruption noted = Interruption::None;
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            noted = Interruption::Interrupt;
            break;
        case CTRL_CLOSE_EVENT:
            noted = Interruption::HangUp;
            break;
        default:
            // Passes the event on to the next handler, in the end the system's own, which ends the
            // process.
            return FALSE;
    }
    // Exchanged only while the value is still None, so the first event wins: Ctrl-C followed by
    // closing the console stays Interrupt.
    Interruption none = Interruption::None;
    theInterruption.compare_exchange_strong(none, noted);
    return TRUE;
}

}  // namespace

void catchInterruptions() {
    SetConsoleCtrlHandler(noteEvent, TRUE);
}

Interruption interruption() {
    return theInterruption.load();
}

InterruptionSource interruptionSource() {
    return InterruptionSource::Console;
}

}  // namespace yolt

/*
 * Keeps the number of the first signal to arrive in one variable, which the handler writes and
 * interruption() translates whenever the run asks.
 */
#include <csignal>
#include <initializer_list>

#include "platform/interruption.h"

namespace yolt {
namespace {

// 0 is no signal's number, so it means none so far. The handler may write this type even while the
// program is reading it.
volatile std::sig_atomic_t theSignal = 0;

extern "C" void noteSignal(int number) {
    if (theSignal == 0) {
        theSignal = number;
    }
}

}  // namespace

void catchInterruptions() {
    // Zeroed, so sa_flags lacks SA_RESTART: a blocking system call may return early with EINTR
    // when a signal comes.
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(number, &action, nullptr);
    }
}

Interruption interruption() {
    switch (theSignal) {
        case SIGINT:
            return Interruption::Interrupt;
        case SIGTERM:
            return Interruption::Terminate;
        case SIGHUP:
            return Interruption::HangUp;
        default:
            return Interruption::None;
    }
}

InterruptionSource interruptionSource() {
    return InterruptionSource::Signals;
}

}  // namespace yolt

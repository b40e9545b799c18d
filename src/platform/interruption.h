// Ctrl-C and its kin, noted instead of ending the program, so that a run can finish the file in
// hand, close its logs and report.
#pragma once

namespace yolt {

enum class Interruption { None, Interrupt, Terminate, HangUp };

// From now on SIGINT, SIGTERM and SIGHUP (Windows: Ctrl-C, Ctrl-Break and closing the console)
// are noted, not obeyed.
void catchInterruptions();

// The first interruption noted since catchInterruptions(), or None.
Interruption interruption();

// What asks a program to stop here: the signals SIGINT, SIGTERM and SIGHUP, or the console's
// Ctrl-C and Ctrl-Break (Interrupt) and its closing, after which the system ends the program as
// soon as it has been told.
enum class InterruptionSource { Signals, Console };
InterruptionSource interruptionSource();

}  // namespace yolt

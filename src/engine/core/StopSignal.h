#pragma once
// SIGTERM and SIGINT (a system shutting down, Ctrl+C) ask the run to stop instead of
// killing it mid-save: the handler only notes the signal; the frame loop then runs the
// quit handler (which saves) and ends, and waits that could take long (sprites at
// start-up) give up early. Another signal more than a second later ends the process
// at once, as usual, for a run that does not stop (one within the second is the same
// request sent twice, as timeout(1) does).
namespace engine {

// Installs the handlers (once; later calls do nothing).
void InstallStopSignalHandlers();
// The signal that asked the run to stop, or 0.
int PendingStopSignal();

}  // namespace engine

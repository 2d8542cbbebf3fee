#pragma once
// SIGTERM and SIGINT (a system shutting down, Ctrl+C) ask the run to stop instead of
// killing it mid-save: the handler only notes the signal; the frame loop then runs the
// quit handler (which saves) and ends, and waits that could take long (sprites at
// start-up) give up early. A second signal of the same kind ends the process at once,
// as usual, for a run that does not stop.
namespace engine {

// Installs the handlers (once; later calls do nothing).
void InstallStopSignalHandlers();
// The signal that asked the run to stop, or 0.
int PendingStopSignal();

}  // namespace engine

#pragma once
// --record: what a run fixes so that it can be played again, and writing its tape.
#include "driver/Options.h"
#include "driver/replay/Tape.h"

#include <string>

namespace driver {

class Recorder;

// The options with what the machine would otherwise pick made fixed: a seed drawn now
// when none is given, the clock's start (now, to the second) when none is given.
Options RecordableOptions(const Options& options);
// The tape's settings for a run with these options, from the build, the data set and
// the saves as they are now (call it before the game starts on them).
TapeSettings SettingsOf(const Options& options);
// Writes the tape whole; false (logged) when the file cannot be written.
bool WriteRecording(const std::string& path, const Recorder& recorder);

}  // namespace driver

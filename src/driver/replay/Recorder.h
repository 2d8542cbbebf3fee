#pragma once
// Builds the tape of a run as it plays: the acts before each frame and the world's
// digest after it; written whole at the end.
#include "driver/replay/Tape.h"

#include <string>

namespace driver {

class Recorder {
public:
    explicit Recorder(TapeSettings settings) { _tape.settings = std::move(settings); }

    // An act before the frame that runs next.
    void Note(const Command& command) { _tape.events.push_back({static_cast<int>(_tape.digests.size()), command}); }
    // The frame ran and left the world in this state.
    void FrameRan(uint64_t digest) { _tape.digests.push_back(digest); }
    const Tape& GetTape() const { return _tape; }

private:
    Tape _tape;
};

}  // namespace driver

#pragma once
// A recorded run: what it was started with (the build, the data set, the saves it
// found, the seed, the clock, the options that shape play), every act from outside
// with the frame it came before, and a digest of the physics world after each frame.
// Written and read as text, one line each:
//   anvilarc-replay 1
//   build HEX | data HEX | saves HEX | seed N | clock ISO | fixed-dt S | size WxH
//   lang CODE | scene NAME | safe-area L,R | cloud NAME | remote-config SOURCE
//   e FRAME ACT        an act before that frame: a script line (key, pad, clock, focus,
//                      network, mode, state, quit) or "touch ID down|move|up X Y",
//                      "spell SEAT SLOT", "decline-continue"
//   d FRAME HEX        the world's digest once that frame ran
#include "driver/Script.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driver {

struct TapeSettings {
    std::string build, data, saves;
    uint32_t seed = 0;
    std::string clock;
    double fixedDt = 1.0 / 60.0;
    int width = 1560, height = 720;
    std::string lang, scene;
    int safeAreaLeft = 0, safeAreaRight = 0;
    std::string cloud = "ok";
    std::string remoteConfig;
};

struct TapeEvent {
    int frame = 0;
    Command command;
};

struct Tape {
    TapeSettings settings;
    std::vector<TapeEvent> events;      // in the order they happened
    std::vector<uint64_t> digests;      // [i]: after frame i; as many as the run had frames
};

std::string WriteTape(const Tape& tape);

struct ReadTapeResult {
    Tape tape;
    std::optional<std::string> error;  // "line N: ..." for the first bad line
};

ReadTapeResult ReadTape(const std::string& text);

// One act as its tape text (without the frame).
std::string ActText(const Command& command);

}  // namespace driver

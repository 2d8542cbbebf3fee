#pragma once
// The driver's `key` and `pad` lines as the SDL events a keyboard and a game
// controller would send, queued for the next frame: the game reads them exactly as
// it reads real ones (text fields included). The pad is one SDL never opened.
#include "engine/input/Key.h"
#include "engine/input/PadControls.h"

namespace driver {

struct Command;

// SDL's joystick instance id of the driver's pad (real pads count from 0).
constexpr int kDriverPad = -1;

bool PushKey(engine::Key key, bool down);
bool PushPadButton(engine::PadButton button, bool down);
// x, y from -1 to 1, y up.
bool PushPadStick(engine::PadStick stick, float x, float y);
// 0 to 1.
bool PushPadTrigger(engine::PadTrigger trigger, float value);

// Queues what a `key`, `key-down`, `key-up`, `pad`, `pad-down`, `pad-up` or axis line
// does (a `key` or `pad` line: a press and its release); false when SDL refuses.
bool InjectDeviceLine(const Command& c);

}  // namespace driver

#pragma once
// The one recipe that assembles the game: the scene-template components of the
// engine and the game, the service object, the stage every mode plays on, the "Main"
// object (start-up routine, time service, mode switcher, screen installer, audio
// manager), the world-space pools, and then the start-up sequence, which fills the
// context. The window, the headless driver and the tests all build the game here;
// they differ only in the platform they hand in (real services or stand-ins) and in
// the parts below.
#include "game/core/startup/Main.h"

namespace engine {
class IAudioOutput;
class IVibration;
}  // namespace engine
struct GamePlatform;

struct GameParts {
    StartUpOptions StartUp;
    // Where the audio manager plays and vibrates (both or neither); nullptr: the
    // machine's audio device and game-controller rumble, opened at install.
    engine::IAudioOutput* AudioOutput = nullptr;
    engine::IVibration* Vibration = nullptr;
    // The stage every mode plays on (backdrop, shine, shadows, floor); a sample scene
    // shows its own instead.
    bool Stage = true;
    // The service object with the analytics sink. The start-up copes without it, as
    // on a phone, where it may come late.
    bool ServiceObject = true;
};

// Registers the scene-template components of the engine and the game; later calls
// do nothing.
void RegisterGameComponents();

// Builds the game's scene on `platform`, whose services must all be set (Ui and Texts
// only with a window; Analytics may be nullptr), and runs the start-up sequence.
// Returns the Main component with its complete context, or nullptr when the start-up
// stopped (logged).
Main* BuildGame(GamePlatform& platform, GameParts parts = {});

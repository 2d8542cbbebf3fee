#pragma once
// Short haptic taps. A phone build puts the device's vibrator behind IVibration; the
// desktop rumbles a connected game controller, and without one a request does
// nothing (said once in the log, again after a controller came and went).
#include <cstdint>

struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

enum class VibrationPattern {
    Peek,  // the lightest tap
    Pop,   // a firmer tap
};

class IVibration {
public:
    virtual ~IVibration() = default;
    // Once, before the first request: finds the device.
    virtual void Init() = 0;
    virtual void Vibrate(VibrationPattern pattern) = 0;
};

class GamepadRumble final : public IVibration {
public:
    GamepadRumble() = default;
    ~GamepadRumble() override;
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    void Init() override;
    // Rumbles the first connected game controller; a controller plugged in after
    // Init is picked up at the next request.
    void Vibrate(VibrationPattern pattern) override;

    bool HasController() const { return _controller != nullptr; }
    uint64_t Rumbles() const { return _rumbles; }  // requests a controller took
    uint64_t Ignored() const { return _ignored; }  // requests that found no controller (or failed)

private:
    bool FindController();

    bool _subsystem = false;
    bool _saidNoController = false;
    SDL_GameController* _controller = nullptr;
    uint64_t _rumbles = 0;
    uint64_t _ignored = 0;
};

}  // namespace engine

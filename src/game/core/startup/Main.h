#pragma once
// The start-up routine and the quit handler. Sits on the scene's "Main" object
// next to TimeService. Start() builds the context and brings every service up in
// a fixed order; a step whose service does not exist in this build is skipped.
#include "engine/scene/Component.h"
#include "game/core/GlobalContext.h"

#include <memory>

struct GamePlatform;
class UIMonoInstaller;
class AudioManager;

class Main : public engine::Component {
public:
    explicit Main(GamePlatform& platform) : _platform(platform) {}
    // The running mode's fighters and enemies go first, while everything they reach
    // into still lives: the context frees its managers in reverse creation order (the
    // pool before the fighters), and the time service beside this component is freed
    // before it.
    void OnDestroy() override;

    UIMonoInstaller* _uIMonoInstaller = nullptr;  // set in the scene
    AudioManager* _audioManager = nullptr;        // set in the scene
    std::unique_ptr<GlobalContext> _context;

    // The start-up sequence; runs to its end within this call.
    void Start();
    // The quit handler: called when the application is about to quit.
    void OnApplicationQuit();

    // The start counter in the protected store: 0 after the first start, then +1 per start.
    void CalcUserSessions();

    GlobalContext& Context() { return *_context; }

private:
    void SendFirstStartEvent();

    GamePlatform& _platform;
};

#pragma once
// The start-up routine and the quit handler. Sits on the scene's "Main" object next
// to the time service, the mode switcher, the screen installer and the audio manager
// (the game's builder puts them there). Start() builds the context and brings every
// service up in a fixed order; once it returns true every field of the context is set.
#include "engine/routines/ScopedRoutine.h"
#include "engine/scene/Component.h"
#include "game/config/ConfigOverrides.h"
#include "game/core/GlobalContext.h"

#include <memory>

struct GamePlatform;
class UIMonoInstaller;
class AudioManager;

// What a run asks of the start-up beyond the platform.
struct StartUpOptions {
    // Configuration assets that replace the shipped files of their class.
    ConfigOverrides Configs;
    // The first mode (tutorial or main menu) is entered; a showcase scene or a test of
    // one subsystem builds its own stage instead.
    bool EnterFirstMode = true;
    // The start-up stops once every field is set, before the save store hands the saved
    // values out (a test that subscribes to the load first).
    bool HoldSavedData = false;
};

class Main : public engine::Component {
public:
    explicit Main(GamePlatform& platform, StartUpOptions options = {})
        : _platform(platform), _options(std::move(options)) {}
    // The running mode's fighters and enemies go first, while everything they reach
    // into still lives: the context frees its managers in reverse creation order (the
    // pool before the fighters), and the time service beside this component is freed
    // before it.
    void OnDestroy() override;

    UIMonoInstaller* _uIMonoInstaller = nullptr;  // set in the scene
    AudioManager* _audioManager = nullptr;        // set in the scene
    std::unique_ptr<GlobalContext> _context;

    // The start-up sequence; runs to its end within this call. False (logged) when it
    // stopped early: a configuration asset or a component of the Main object is
    // missing, and the context is incomplete.
    bool Start();
    // The quit handler: called when the application is about to quit.
    void OnApplicationQuit();

    // The start counter in the protected store: 0 after the first start, then +1 per start.
    void CalcUserSessions();

    GlobalContext& Context() { return *_context; }

private:
    bool BuildContext();
    bool FindSceneComponents();
    bool LoadConfigs();
    bool StopForConfigs();
    void CreateManagers();
    void InstallScreens();
    void HandOutSavedData();
    void EnterFirstMode();
    void SendFirstStartEvent();

    GamePlatform& _platform;
    StartUpOptions _options;
    bool _built = false;  // every field of the context is set
    // Ends with this component, so a run torn down early leaves no check behind.
    engine::ScopedRoutine _initializeAds;
};

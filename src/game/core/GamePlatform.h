#pragma once
// The platform services the game uses, gathered in one place. The session fills it
// with the real window, store and clock (or the headless driver's stand-ins), the tests
// with stand-ins; the game's builder refuses to start without the first seven. Keys
// and Pads come with a keyboard and gamepads, Ui and Texts with a window, and
// AdNetwork, Analytics, Cloud, RemoteConfig and Store with their outside services.
#include <string>

namespace engine {
class Camera;
class Scene;
class RoutineScheduler;
class FrameClock;
class IClockSource;
class PreferenceStore;
class TouchInput;
class KeyboardInput;
class GamepadInput;
namespace text { class TextSystem; }
namespace ui { class UiSystem; }
}  // namespace engine
namespace outside {
class AdNetwork;
class AnalyticsClient;
class CloudSlotService;
class RemoteConfigService;
class StoreService;
}  // namespace outside

struct GamePlatform {
    engine::Scene* Scene = nullptr;
    engine::Camera* MainCamera = nullptr;
    engine::RoutineScheduler* Routines = nullptr;
    engine::FrameClock* Clock = nullptr;
    engine::IClockSource* ClockSource = nullptr;
    engine::PreferenceStore* Prefs = nullptr;
    engine::TouchInput* Input = nullptr;
    engine::KeyboardInput* Keys = nullptr;  // nullptr: no keyboard
    engine::GamepadInput* Pads = nullptr;   // nullptr: no gamepads
    engine::ui::UiSystem* Ui = nullptr;  // screens, and whether a touch went to them; nullptr: no window
    engine::text::TextSystem* Texts = nullptr;  // fonts and text caches (a language switch opens its fonts); nullptr: no window
    outside::AdNetwork* AdNetwork = nullptr;  // nullptr: no ad network
    outside::AnalyticsClient* Analytics = nullptr;  // nullptr: no analytics service
    outside::CloudSlotService* Cloud = nullptr;  // nullptr: no cloud save service
    outside::RemoteConfigService* RemoteConfig = nullptr;  // nullptr: no remote config
    outside::StoreService* Store = nullptr;  // nullptr: no in-app store
    std::string DataDir;
    // A language member name ("de") that the run shows instead of the saved or the
    // system language (the driver's --lang); empty: none.
    std::string ForcedLanguage;
    // Which scene the run shows: empty for the game, or a named showcase ("gallery").
    std::string SceneName;
    // Pixels cut from the left and the right edge of the screen, as a phone's cut-out
    // would (the driver's --safe-area); the desktop has none.
    int SafeAreaLeft = 0;
    int SafeAreaRight = 0;
};

#include "ModesWorld.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UiComponents.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EffectsComponents.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/startup/Main.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/Media.h"

#include <stdexcept>
#include <unistd.h>

namespace modes_test {
namespace {

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    engine::ui::RegisterUiComponents();
    RegisterCharacterComponents();
    RegisterEffectsComponents();
    RegisterThrowObjectComponents();
    RegisterTrajectoryViewComponent();
    RegisterWeaponsScrollViewComponents();
    RegisterBackgroundControllerComponent();
}

}  // namespace

void CapturingAnalytics::ReportEvent(const std::string& name, const outside::AnalyticsParams* params) {
    events.push_back({name, params ? *params : outside::AnalyticsParams{}});
    if (onReport) onReport(name);
}

void CapturingAnalytics::Flush() {
    ++flushes;
    if (onReport) onReport("flush");
}

std::vector<const CapturedEvent*> CapturingAnalytics::Named(const std::string& name) const {
    std::vector<const CapturedEvent*> out;
    for (const CapturedEvent& e : events)
        if (e.name == name) out.push_back(&e);
    return out;
}

ModesWorld::ModesWorld(int width, int height)
    : clockSource(engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc)) {
    RegisterOnce();
    static int serial = 0;
    _dir = std::filesystem::temp_directory_path() /
           ("modes_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(_dir);
    _prefs = engine::PreferenceStore::Open(_dir.string());
    if (!_prefs) throw std::runtime_error("no preference store");

    physics = std::make_unique<engine::PhysicsWorld>(scene);
    physics->interpolate = false;
    clock.fixedDelta = kFrame;
    camera.SetViewport(width, height);
    input.SetScreenSize(width, height);

    platform.Scene = &scene;
    platform.MainCamera = &camera;
    platform.Routines = &routines;
    platform.Clock = &clock;
    platform.ClockSource = &clockSource;
    platform.Prefs = _prefs.get();
    platform.Input = &input;
    platform.Analytics = &analytics;
    platform.DataDir = _dir.string();
}

ModesWorld::~ModesWorld() {
    scene.Clear();
    _prefs.reset();
    std::filesystem::remove_all(_dir);
}

void ModesWorld::Start() {
    scene.CreateObject("Media")->AddComponent<Media>(&analytics)->Start();
    engine::GameObject* stage = engine::PrefabLibrary::Instantiate(scene, "BattleStage", {0.0f, 0.0f});
    if (!stage) throw std::runtime_error("no stage template");

    engine::GameObject* mainObject = scene.CreateObject("Main");
    mainObject->AddComponent<TimeService>(routines, clock, clockSource);
    main = mainObject->AddComponent<Main>(platform);
    ScenesManager* scenes = mainObject->AddComponent<ScenesManager>();
    scenes->PlayersShadow = stage->Find("PlayersShadow");
    main->_uIMonoInstaller = mainObject->AddComponent<UIMonoInstaller>();
    main->_uIMonoInstaller->BackgroundController = stage->Find("Backdrop")->GetComponent<BackgroundController>();
    main->_audioManager = mainObject->AddComponent<AudioManager>(audio, vibration);
    main->Start();
    if (!main->_context || !main->_context->ScenesManager) throw std::runtime_error("the start-up stopped");

    AnalyticsManager::AdNetwork& ads = main->_context->AnalyticsManager->Ads;
    ads.ShowBanner = [this] { adRequests.push_back("banner shown"); };
    ads.HideBanner = [this] { adRequests.push_back("banner hidden"); };
    ads.ShowInterstitial = [this](std::function<void()> onShown) {
        adRequests.push_back("interstitial");
        if (onShown) onShown();
    };
}

void ModesWorld::Frame(double seconds) {
    clock.fixedDelta = seconds;
    clock.Advance(seconds);
    clockSource.Advance(clock.unscaledDeltaTime);
    routines.Tick(clock);
    physics->Step(static_cast<float>(clock.deltaTime));
    scene.FlushDestroyed();
}

void ModesWorld::Wait(double seconds) {
    const double until = clock.unscaledTime + seconds;
    while (clock.unscaledTime + 1e-9 < until) Frame();
}

void ModesWorld::StartCampaignLevel(int id) {
    GlobalContext& ctx = Ctx();
    const GameLevelModel* level = ctx.CampaignConfig->GetGameLevel(ctx.GlobalDataManager->Model.CurrentWorldId, id);
    if (!level) throw std::runtime_error("no such campaign level");
    Scenes().SetCampaignLevel(*level, id);
    Scenes().ActivateGameMode(Mode::Campaign);
}

GlobalContext& ModesWorld::Ctx() { return *main->_context; }
ScenesManager& ModesWorld::Scenes() { return *Ctx().ScenesManager; }
SettingsDataModel& ModesWorld::Settings() { return Ctx().GlobalDataManager->SettingsModel; }
BackgroundController& ModesWorld::Backdrop() { return *Ctx().UIMonoInstaller->BackgroundController; }
int ModesWorld::Energy() { return Ctx().EnergyManager->Energy(); }

}  // namespace modes_test

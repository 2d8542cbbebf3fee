#include "../support/ShippedConfig.h"
#include "CombatWorld.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ScenesConfig.h"
#include "game/core/TimeService.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/CreateStates.h"


#include <stdexcept>

namespace combat_test {
using test_support::AdoptShippedConfig;

namespace {

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::ui::RegisterUiComponents();
    RegisterThrowObjectComponents();
    RegisterTrajectoryViewComponent();
    RegisterWeaponsScrollViewComponents();
}

}  // namespace

CombatWorld::CombatWorld() {
    RegisterOnce();
    physics = std::make_unique<engine::PhysicsWorld>(scene);
    physics->interpolate = false;
    clock.fixedDelta = kFrame;
    input.SetScreenSize(kScreenW, kScreenH);

    platform.Scene = &scene;
    platform.Routines = &routines;
    platform.Clock = &clock;
    platform.ClockSource = &clockSource;
    platform.Input = &input;
    platform.Keys = &keys;
    platform.Pads = &pads;

    time = scene.CreateObject("Main")->AddComponent<TimeService>(routines, clock, clockSource);
    time->Initialize();

    _ctx = std::make_unique<GlobalContext>();
    GlobalContext& ctx = *_ctx;
    ctx.Platform = &platform;
    ctx.TimeService = time;
    ctx.ScenesConfig = AdoptShippedConfig<ScenesConfig>(ctx, "ScenesConfig");
    ctx.PlayerConfig = AdoptShippedConfig<PlayerConfig>(ctx, "PlayerConfig");
    ctx.ThrowObjectsConfig = AdoptShippedConfig<ThrowObjectsConfig>(ctx, "ThrowObjectsConfig");
    ctx.ArmorConfig = AdoptShippedConfig<ArmorConfig>(ctx, "ArmorConfig");
    ctx.TwoPlayersScenariosConfig = AdoptShippedConfig<TwoPlayersScenariosConfig>(ctx, "TwoPlayersScenariosConfig");
    ctx.LM = ctx.Adopt(std::make_unique<LM>(ctx));

    ctx.InputManager = ctx.Adopt(std::make_unique<InputManager>(ctx));
    ctx.InputManagerAdapter = ctx.Adopt(std::make_unique<InputManagerAdapter>(ctx));
    ctx.InputManager->Queries.CurrentMode = [this] { return mode; };
    ctx.InputManager->Queries.CurrentTutorialStep = [this] { return tutorialStep; };

    // The inventory as the save store leaves it: one record per catalogue weapon, by
    // position. The store is never loaded here; it only gives the inventory its hook.
    ctx.SaveLoadManager = ctx.Adopt(std::make_unique<SaveLoadManager>(ctx));
    ctx.InventoryManager = ctx.Adopt(std::make_unique<InventoryManager>(ctx));
    int id = 0;
    for (const ThrowObjectData& entry : ctx.ThrowObjectsConfig->ThrowObjects) {
        auto record = std::make_shared<ThrowObjectModel>();
        record->Name = entry.Name;
        record->Rank = entry.DefaultRank;
        ctx.InventoryManager->Model.Weapons[id++] = record;
    }
    ctx.WeaponsManager = ctx.Adopt(std::make_unique<WeaponsManager>(ctx));
    ctx.StateMachine = ctx.Adopt(std::make_unique<StateMachine>(ctx, CreateStates));
    ctx.StateMachine->CurrentState = State::CampaignBattle;
    ctx.InputManager->Initialize();
}

CombatWorld::~CombatWorld() {
    _ctx.reset();
    scene.Clear();
}

void CombatWorld::Frame(float seconds) {
    clock.fixedDelta = seconds;
    input.BeginFrame();
    keys.BeginFrame();
    pads.BeginFrame();
    clock.Advance(seconds);
    clockSource.Advance(clock.unscaledDeltaTime);
    routines.Tick(clock);
    physics->Step(static_cast<float>(clock.deltaTime));
    scene.FlushDestroyed();
}

void CombatWorld::SetState(State state) { _ctx->StateMachine->CurrentState = state; }

void CombatWorld::Own(std::initializer_list<ThrowObjectName> names) {
    for (auto& [id, record] : _ctx->InventoryManager->Model.Weapons) record->IsBought = false;
    for (ThrowObjectName name : names) Record(name).IsBought = true;
}

ThrowObjectModel& CombatWorld::Record(ThrowObjectName name) {
    ThrowObjectModel* record = _ctx->InventoryManager->Model.GetWeapon(name);
    if (!record) throw std::runtime_error("no record");
    return *record;
}

ThrowObjectData& CombatWorld::Entry(ThrowObjectName name) { return _ctx->ThrowObjectsConfig->ThrowObjectsByName.at(name); }

void CombatWorld::MakePool() {
    if (!_ctx->ThrowObjectsPoolManager) _ctx->ThrowObjectsPoolManager = _ctx->Adopt(std::make_unique<ThrowObjectsPoolManager>(*_ctx));
}

ThrowObjectBase& CombatWorld::Take(ThrowObjectName name) {
    MakePool();
    ThrowObjectBase* object = _ctx->ThrowObjectsPoolManager->Model->GetObject(name);
    if (!object) throw std::runtime_error("the pool gave nothing");
    object->Initialize(Entry(name), nullptr);
    object->SetPositionAndRotation({0.0f, 0.0f}, 0.0f);  // in the play area, not at the parking spot
    return *object;
}

}  // namespace combat_test

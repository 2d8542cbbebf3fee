/*
 * Sets up a practice battle from a scene name. Build() reads the weapon out of the name and passes
 * it to Setup(), which writes the campaign mode and level, builds the fighter and then the
 * dummies, and changes the UI state last, when the field is already filled. What cannot be used is
 * skipped: an unknown weapon, a place the config lacks or an enemy the builder does not deliver
 * leaves the rest of the battle standing.
 */
#include "game/modes/sandbox/Sandbox.h"

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"

#include <vector>

namespace {

constexpr const char* kWeaponSeparator = ":";
// Enough of the one weapon that the queue never refills from the inventory in a session.
constexpr int kOneWeaponQueue = 2000;
// The battle camera's zoom (as the mode switcher sets it for every battle).
constexpr float kBattleZoom = 5.0f;

EnemyName DummyBody(const Sandbox::Dummy& d) {
    // The catalogue's shield bearer brings the shield; the trainee dummy has none.
    return d.Shield ? EnemyName::MeleeSwordsmanWithShied : EnemyName::Buddy;
}

std::optional<ArmorName> DummyHelmet(const Sandbox::Dummy& d) {
    if (!d.Helmet) return std::nullopt;
    return d.Shield ? ArmorName::HELMET_MILITARY : ArmorName::HELMET_KNIGHT;
}

}  // namespace

bool Sandbox::IsSandboxScene(const std::string& sceneName) {
    // rfind() from position 0 can match only at the start, so this is a prefix test:
    // "sandbox:Spear" passes, "sandbox2" and "my:sandbox" do not. The part after the separator is
    // not checked here.
    return sceneName == SceneName || sceneName.rfind(std::string(SceneName) + kWeaponSeparator, 0) == 0;
}

bool Sandbox::IsKnownSandboxScene(const std::string& sceneName) {
    if (sceneName == SceneName) return true;
    // Past this check the name is sure to hold a separator, so find() below cannot return npos.
    if (!IsSandboxScene(sceneName)) return false;
    return EnumFromName<ThrowObjectName>(sceneName.substr(sceneName.find(kWeaponSeparator) + 1)).has_value();
}

std::optional<ThrowObjectName> Sandbox::WeaponOf(const std::string& sceneName) {
    // Cuts at the first separator without testing what stands before it: "sandbox:Spear" gives
    // "Spear".
    const size_t at = sceneName.find(kWeaponSeparator);
    if (at == std::string::npos) return std::nullopt;
    const std::string name = sceneName.substr(at + 1);
    if (auto weapon = EnumFromName<ThrowObjectName>(name)) return weapon;
    engine::Log::Warning("sandbox: no weapon \"" + name + "\"; the fighter gets the owned weapons");
    return std::nullopt;
}

Sandbox* Sandbox::Build(engine::App& app, GlobalContext& context, const std::string& sceneName) {
    engine::GameObject* obj = app.GetScene().CreateObject("Sandbox");
    auto* sandbox = obj->AddComponent<Sandbox>();
    sandbox->Setup(app, context, WeaponOf(sceneName));
    return sandbox;
}

void Sandbox::Setup(engine::App&, GlobalContext& context, std::optional<ThrowObjectName> weapon) {
    _context = &context;
    ScenesManager& scenes = *context.ScenesManager;
    // Mode and level are written directly and before anything is built, so code that asks for them
    // during the build finds a campaign battle.
    scenes.CurrentMode = Mode::Campaign;
    scenes.CurrentCampaignLevel = context.CampaignConfig->GetGameLevel(0, 0);
    context.CameraSizeController->SizeNormalizer(kBattleZoom);
    // The menu fighter's shadow goes with the main menu; no mode switch hides it here.
    if (scenes.PlayersShadow) scenes.PlayersShadow->SetActive(false);

    BuildFighter(weapon);
    BuildDummies();
    context.StateMachine->SetState(State::CampaignBattle);
}

void Sandbox::BuildFighter(std::optional<ThrowObjectName> weapon) {
    PlayerManager& players = *_context->PlayerManager;
    players.Prepare();
    players.Activate();
    Player* one = players.PlayerOne.get();
    if (!weapon || !one || !one->ThrowObjectsManager || !one->ThrowObjectsManager->QueueModel || !one->Controller) return;
    // The queue is replaced before PrepareThrow(), so that the next weapon comes from the new one.
    // A weapon already in hand belongs to the old queue, which is why it is removed in between.
    one->ThrowObjectsManager->QueueModel->PreparedQueue.assign(kOneWeaponQueue, *weapon);
    one->Controller->RemoveCurrentWeapon();
    one->Controller->PrepareThrow();
}

void Sandbox::BuildDummies() {
    EnemyManager& enemies = *_context->EnemyManager;
    // Assigning a new roster destroys the one held before, so no pointer to its enemies may be
    // kept across this line.
    enemies.Model = std::make_unique<EnemiesModel>(*_context, static_cast<int>(std::size(DUMMIES)), 0.0f);
    EnemiesBuilder builder(*_context);
    for (const Dummy& d : DUMMIES) {
        auto place = _context->ScenesConfig->EnemyPositionsByName.find(d.Place);
        if (place == _context->ScenesConfig->EnemyPositionsByName.end()) continue;
        std::unique_ptr<Enemy> enemy =
            builder.GetEnemyByName(DummyBody(d), place->second.Position.XY(), Mode::Tutorial, DummyHelmet(d));
        if (!enemy) continue;
        EnemyModel& model = *enemy->Model;
        // The maximum is set along with the current health, so a dummy starts full: 20 of 20 at
        // Range1, 300 of 300 elsewhere.
        model.SetFullHealth(d.Health);
        model.SetHealth(d.Health);
        model.SetArmor(DUMMY_ARMOR);
        model.PositionName = d.Place;
        // A range place is marked as taken only once its dummy exists; a skipped dummy leaves the
        // flag untouched. `model` stays valid after the move below, which hands over the pointer
        // and not the object.
        if (d.Place != EnemyPositionName::Melee) enemies.Model->EnemiesPositionsAvailable[d.Place] = false;
        enemies.Model->AddEnemy(std::move(enemy));
    }
}

/*
 * Starts a game from the caller's parts and adjusts it to what a combat test needs: the input
 * queries read the fixture's own fields, no weapon is owned and the UI state is a battle. The
 * other methods reach the running game's services through Ctx(), so they depend on the start made
 * in the constructor. Take draws on the game's own pool, so each object it hands out is one fewer
 * parked.
 */
#include "CombatWorld.h"

#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/ui/StateMachine.h"

#include <stdexcept>

namespace combat_test {

CombatWorld::CombatWorld(GameParts parts) {
    game.animators = false;
    parts.StartUp.EnterFirstMode = false;
    parts.Stage = false;  // nothing stands in a flight's way but what a test puts there
    game.Start(std::move(parts));
    GlobalContext& ctx = Ctx();
    time = ctx.TimeService;
    // Both lambdas read the fixture's fields at call time, so a test can change them midway; they
    // hold its address, so it must stay where it was built.
    ctx.InputManager->Queries.CurrentMode = [this] { return mode; };
    ctx.InputManager->Queries.CurrentTutorialStep = [this] { return tutorialStep; };
    for (auto& [id, record] : ctx.InventoryManager->Model.Weapons) {
        record->IsBought = false;
        record->IsShowNewItem = false;
    }
    ctx.StateMachine->CurrentState = State::CampaignBattle;
}

void CombatWorld::SetState(State state) { Ctx().StateMachine->CurrentState = state; }

void CombatWorld::Own(std::initializer_list<ThrowObjectName> names) {
    // Clearing first makes a second call replace the earlier set.
    for (auto& [id, record] : Ctx().InventoryManager->Model.Weapons) record->IsBought = false;
    for (ThrowObjectName name : names) Record(name).IsBought = true;
}

ThrowObjectModel& CombatWorld::Record(ThrowObjectName name) {
    ThrowObjectModel* record = Ctx().InventoryManager->Model.GetWeapon(name);
    if (!record) throw std::runtime_error("no record");
    return *record;
}

ThrowObjectData& CombatWorld::Entry(ThrowObjectName name) { return Ctx().ThrowObjectsConfig->ThrowObjectsByName.at(name); }

ThrowObjectBase& CombatWorld::Take(ThrowObjectName name) {
    ThrowObjectBase* object = Ctx().ThrowObjectsPoolManager->Model->GetObject(name);
    if (!object) throw std::runtime_error("the pool gave nothing");
    object->Initialize(Entry(name), nullptr);
    object->SetPositionAndRotation({0.0f, 0.0f}, 0.0f);  // in the play area, not at the parking spot
    return *object;
}

}  // namespace combat_test

#pragma once
// The PvP opponent: throws like a ranged enemy with its league's accuracy from the
// first throw on, carries a nickname from its league's table, gets its helmet back
// when a life is restored, and can be made to drop its weapon and stop aiming.
#include "game/enemies/ThrowingEnemyController.h"

class PVPEnemyModel;

class PVPEnemyController : public ThrowingEnemyController {
public:
    // Picks the nickname.
    PVPEnemyController(PVPEnemyModel& model, GlobalContext& globalContext);

    // A new helmet of the worn piece with its base values, worn again.
    void RestoreHelmet();
    // The weapon queue is emptied, the aim stops and the held weapon is let go.
    void ReloadWeapon();
    // At its death: the aim stops and the arms go idle.
    void StopAiming();

protected:
    // Mirrored left-right only.
    engine::Vec2 HeldScale() const override { return {-1.0f, 1.0f}; }
    int ChooseAimPoint() override;

private:
    PVPEnemyModel& _pvpModel;
};

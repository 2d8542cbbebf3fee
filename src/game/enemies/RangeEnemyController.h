#pragma once
// A throwing enemy of the campaign, infinity and tutorial battles. Its first throw
// always goes to the player's aim point 2; after that its head and body accuracy
// decide.
#include "game/enemies/ThrowingEnemyController.h"

class RangeEnemyModel;

class RangeEnemyController : public ThrowingEnemyController {
public:
    RangeEnemyController(RangeEnemyModel& model, GlobalContext& globalContext);

protected:
    // Mirrored on both axes in the enemy's hand.
    engine::Vec2 HeldScale() const override { return {-1.0f, -1.0f}; }
    int ChooseAimPoint() override;

private:
    RangeEnemyModel& _rangeEnemyModel;
};

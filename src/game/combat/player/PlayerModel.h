#pragma once
// A player fighter's model: the slice of it that aiming, the weapon queue and the
// weapon cards read. The fighter's stats, health and spells join it with the
// fighter itself.
#include "game/combat/ObjectSource.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

class ThrowObjectBase;

class PlayerModel : public IModel {
public:
    explicit PlayerModel(ObjectSource source = ObjectSource::Player1) : SourceType(source) {}
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    GuardedEvent<> OnWeaponChanged{"PlayerModel.OnWeaponChanged"};

    ObjectSource SourceType = ObjectSource::Player1;
    // Set by the aiming controller on a press that found a weapon in hand; cleared
    // when the aim ends.
    bool IsMousePressed = false;
    // The Berserk spell's speed-up of charging and reloading; 0 counts as 1.
    float BerserkSpellMultiplier = 1.0f;

    // The weapon in hand, or nullptr. The setter always raises OnWeaponChanged.
    ThrowObjectBase* CurrentObject() const { return _currentObject; }
    void SetCurrentObject(ThrowObjectBase* object) {
        _currentObject = object;
        OnWeaponChanged.Raise();
    }

private:
    ThrowObjectBase* _currentObject = nullptr;
};

#pragma once
// A player fighter's body: the shared character body plus the aim points that enemies
// throw at and the two spell effects shown on the fighter.
//
// The aim points are children of the fighter's object named "ThrowObjectsPosition0",
// "ThrowObjectsPosition1", ... (at least six, 0 to 5); the template places them. They
// are looked up by BindThrowObjectsPositions(), after the template has built its
// children (components are made before the children are).
//
// Template (in place of "CharacterBase", with the same fields):
//   { "type": "PlayerView", "bow": "characters/HeldBow" }
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/player/PlayerRotation.h"
#include "game/core/Interfaces.h"

#include <vector>

namespace engine { class Transform; }
class SpellView;

class PlayerView : public CharacterBase, public IView {
public:
    static constexpr const char* THROW_OBJECTS_POSITION_PREFIX = "ThrowObjectsPosition";
    static constexpr int MIN_THROW_OBJECTS_POSITIONS = 6;

    std::vector<engine::Transform*> ThrowObjectsPositions;
    // The spell effects on the fighter: children named "MagicDome" and "Berserk",
    // hidden while their spells are idle.
    static constexpr const char* MAGIC_DOME_NAME = "MagicDome";
    static constexpr const char* BERSERK_NAME = "Berserk";
    SpellView* MagicDomeView = nullptr;
    SpellView* BerserkView = nullptr;

    void Initialize(IModel* model, IController* controller) override;

    // Finds the numbered aim points among the object's children, from 0 up to the first
    // number that is missing; logs when there are fewer than six.
    void BindThrowObjectsPositions();
    // Finds the two spell effects among the children and hides them.
    void BindSpellViews();
    // OnRight faces right, OnLeft faces left (the aim points turn with the body); any
    // other value throws std::out_of_range naming "rotationType".
    void RotatePlayer(PlayerRotation rotationType);

    IModel* Model() const { return _model; }
    IController* ViewController() const { return _controller; }

private:
    void Face(bool left);

    IModel* _model = nullptr;
    IController* _controller = nullptr;
};

// Registers the "PlayerView" template component.
void RegisterPlayerViewComponent();

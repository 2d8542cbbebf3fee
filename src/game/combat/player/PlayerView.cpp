/*
 * Finds the parts of a fighter's body that other code aims at or shows, and turns the body left or
 * right. Binding comes before turning, because Face() mirrors the points collected by
 * BindThrowObjectsPositions().
 */
#include "game/combat/player/PlayerView.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/spells/SpellView.h"

#include <stdexcept>
#include <string>

void PlayerView::Initialize(IModel* model, IController* controller) {
    _model = model;
    _controller = controller;
}

void PlayerView::BindThrowObjectsPositions() {
    ThrowObjectsPositions.clear();
    // Numbering has to be without gaps: with children 0, 1, 2 and 4 the loop stops at 3 and keeps
    // three points, which is then logged as too few.
    for (int i = 0;; ++i) {
        engine::GameObject* point = Owner().Find(THROW_OBJECTS_POSITION_PREFIX + std::to_string(i));
        if (!point) break;
        ThrowObjectsPositions.push_back(&point->GetTransform());
    }
    if (static_cast<int>(ThrowObjectsPositions.size()) < MIN_THROW_OBJECTS_POSITIONS)
        engine::Log::Error("PlayerView: " + Owner().Name() + " has " + std::to_string(ThrowObjectsPositions.size()) +
                           " aim points; enemies need " + std::to_string(MIN_THROW_OBJECTS_POSITIONS));
}

void PlayerView::BindSpellViews() {
    auto bind = [this](const char* name) -> SpellView* {
        engine::GameObject* child = Owner().Find(name);
        SpellView* view = child ? child->GetComponent<SpellView>() : nullptr;
        // A child that exists but lacks a SpellView counts as missing too; it is logged and isn't
        // hidden.
        if (!view) {
            engine::Log::Error("PlayerView: " + Owner().Name() + " has no " + name + " spell effect");
            return nullptr;
        }
        child->SetActive(false);
        return view;
    };
    MagicDomeView = bind(MAGIC_DOME_NAME);
    BerserkView = bind(BERSERK_NAME);
}

void PlayerView::RotatePlayer(PlayerRotation rotationType) {
    switch (rotationType) {
        case PlayerRotation::OnRight: Face(false); return;
        case PlayerRotation::OnLeft: Face(true); return;
    }
    throw std::out_of_range("rotationType");
}

// The skeleton turns itself (a negative scale would flip the sprites but not their
// rotations); the aim points hang on the object, not on the bones, so they are
// reflected here.
void PlayerView::Face(bool left) {
    const bool wasLeft = Mirrored();
    SetMirrored(left);
    // Negating x is a toggle, so it may run only on a real turn: a point at 0.5 goes to -0.5 on
    // OnLeft, and a second OnLeft would bring it back to 0.5.
    if (Mirrored() == wasLeft) return;
    for (engine::Transform* point : ThrowObjectsPositions) point->localPosition.x = -point->localPosition.x;
}

void RegisterPlayerViewComponent() {
    engine::PrefabLibrary::RegisterComponent("PlayerView", [](engine::GameObject& obj, const nlohmann::json& data,
                                                              const std::string& file) {
        // Nothing is bound here, as the children don't exist yet when components are made.
        return CharacterBase::ReadTemplate(*obj.AddComponent<PlayerView>(), data, file);
    });
}

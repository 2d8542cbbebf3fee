#pragma once
// The hit marker: sits on the same object as a collider that thrown weapons can hit
// and says what it is and whose it is. A character writes its id and side into every
// marker below it (CharacterBase::SetIDAndSource); its head marker switches between
// Head and Helmet with the helmet it wears.
//
// Template: { "type": "ColliderData", "Type": "Head", "Source": "Enemy", "ID": 0 }
// (every field optional; Type and Source by member name).
#include "engine/scene/Component.h"
#include "game/combat/ColliderType.h"
#include "game/combat/ObjectSource.h"

class ColliderData : public engine::Component {
public:
    ColliderData() = default;
    explicit ColliderData(ColliderType type, ObjectSource source = ObjectSource::Enemy, int id = 0)
        : Type(type), Source(source), ID(id) {}

    ColliderType Type = ColliderType::Body;
    ObjectSource Source = ObjectSource::Enemy;
    int ID = 0;
};

// Registers the "ColliderData" template component.
void RegisterColliderDataComponent();

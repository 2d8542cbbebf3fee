#include "game/combat/hits/Shield.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/IPoolReturnable.h"
#include "game/enemies/EnemyController.h"

#include <functional>
#include <vector>

void Shield::DestroyShield() {
    if (_playerController) _playerController->DestroyShield();
    // Weapons stuck in the shield are pooled: they go back (and off the shield) before
    // it goes.
    std::vector<IPoolReturnable*> stuck;
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& obj) {
        for (const auto& child : obj.Children()) {
            for (const auto& c : child->Components())
                if (auto* r = dynamic_cast<IPoolReturnable*>(c.get())) stuck.push_back(r);
            collect(*child);
        }
    };
    collect(Owner());
    for (IPoolReturnable* r : stuck) r->Return();
    _playerController = nullptr;
    Owner().Destroy();
}

void RegisterShieldComponent() {
    engine::PrefabLibrary::RegisterComponent("Shield", [](engine::GameObject& obj, const nlohmann::json& data,
                                                          const std::string& file) {
        // Health, armour and data come from the enemy catalogue when the enemy is built.
        engine::ComponentReader f(data, file, "Shield");
        obj.AddComponent<Shield>();
        return f.Ok();
    });
}

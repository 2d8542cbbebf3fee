#pragma once
// The sandbox battle (`anvilarc --scene sandbox`, in a window or headless): the first
// fighter on its spot, aiming and throwing exactly as in a campaign battle, against
// target dummies that stand at the enemy places and never act. The dummies are enemies
// of the battle's roster, so every hit resolves as it would in battle: damage numbers,
// helmets knocked off, a shield broken, kills and the multi-hit notice.
//
//   Range1  a frail dummy (20 health): any heavy weapon knocks it down and flies on
//   Range2  a sturdy dummy, bare-headed: head and body hits side by side
//   Range3  a sturdy dummy in a knight's helmet
//   Melee   a sturdy shield bearer in a military helmet
//
// `--scene sandbox:NAME` (a weapon's member name, e.g. sandbox:Spear) hands the fighter
// only that weapon; plain `sandbox` deals the owned weapons as a battle does. The floor
// is the stage's (solid and marked for both sides): spears stick in it, light weapons
// vanish on it and heavy ones bounce.
//
// The sandbox plays as a campaign battle of the first level: the mode switcher's mode
// says Campaign (without a switch: no energy, no campaign rules, no end) and the UI
// state is CampaignBattle, so bars and damage numbers show.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/combat/ThrowObjectName.h"
#include "game/enemies/catalogue/EnemyPositionName.h"

#include <optional>
#include <string>

namespace engine { class App; }
class GlobalContext;

class Sandbox : public engine::Component {
public:
    static constexpr const char* SceneName = "sandbox";

    struct Dummy {
        EnemyPositionName Place;
        float Health;
        bool Helmet;
        bool Shield;
    };
    static constexpr float DUMMY_ARMOR = 1.0f;
    static constexpr Dummy DUMMIES[] = {
        {EnemyPositionName::Range1, 20.0f, false, false},
        {EnemyPositionName::Range2, 300.0f, false, false},
        {EnemyPositionName::Range3, 300.0f, true, false},
        {EnemyPositionName::Melee, 300.0f, true, true},
    };
    // Whether the scene name asks for the sandbox ("sandbox" or "sandbox:NAME").
    static bool IsSandboxScene(const std::string& sceneName);
    // "sandbox", or "sandbox:NAME" with NAME a weapon's member name.
    static bool IsKnownSandboxScene(const std::string& sceneName);
    // The one weapon of "sandbox:NAME"; nullopt for plain "sandbox" (or an unknown name,
    // logged).
    static std::optional<ThrowObjectName> WeaponOf(const std::string& sceneName);

    // Builds the battle on the game's context, after its start-up.
    static Sandbox* Build(engine::App& app, GlobalContext& context, const std::string& sceneName);

private:
    void Setup(engine::App& app, GlobalContext& context, std::optional<ThrowObjectName> weapon);
    void BuildFighter(std::optional<ThrowObjectName> weapon);
    void BuildDummies();

    GlobalContext* _context = nullptr;
};

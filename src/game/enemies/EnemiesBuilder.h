#pragma once
// Turns a catalogue entry into a living enemy for the current mode: the model and the
// controller that fit its type, the body from its template (at its size factor, 0
// meaning 1), the armour sets it wears (by campaign level, infinity progress or PvP
// league), its helmet, shield and melee weapon, and the spawn sound of snipers and
// bosses. The roster gives the id (EnemiesModel::AddEnemy).
//
// Enemy helmets and shields take the pieces' base values: level and rank are the
// player's, not the enemies'.
#include "engine/core/Math.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/enemies/catalogue/ArmorChanceState.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/enemies/catalogue/HazardType.h"
#include "game/modes/Mode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CharacterBase;
class Enemy;
class EnemyController;
class EnemyModel;
class GlobalContext;
struct EnemyData;
struct GameLevelModel;
struct LeagueRange;
namespace engine { class GameObject; }

class EnemiesBuilder {
public:
    // `level`: the campaign level whose multipliers and dress apply (none outside the
    // campaign).
    explicit EnemiesBuilder(GlobalContext& globalContext, const GameLevelModel* level = nullptr);

    // Campaign and tutorial enemies; nullptr (logged) for a name the catalogue lacks or
    // a template without a character body.
    std::unique_ptr<Enemy> GetEnemyByName(EnemyName name, engine::Vec2 position, Mode mode,
                                          std::optional<ArmorName> helmet);
    std::unique_ptr<Enemy> GetEnemyByNameInfinity(EnemyName name, engine::Vec2 position,
                                                  std::optional<ArmorName> helmet);
    // The PvP opponent for the league.
    std::unique_ptr<Enemy> GetPVPEnemy(engine::Vec2 position, const LeagueRange& league);

    void SetDressCampaign(CharacterBase& view, const GameLevelModel& level);
    void SetDressTutorial(CharacterBase& view);
    void SetDressInfinityMode(CharacterBase& view, int spawnedEnemies);
    // Default for None, a coin flip between a random member and Default for Maybe, a
    // random member for Available.
    static ArmorSetName GetSetNameCampaign(ArmorChanceState state, const std::vector<ArmorSetName>& sets);
    // In the squid season Default and Adik (and no set at all) become squid_guard.
    ArmorSetName EventDressDecorator(std::optional<ArmorSetName> set, bool isEnemy = true) const;
    void PlaySpawnSound(::HazardType hazardType);

    const GameLevelModel* CurrentLevel() const { return _level; }

private:
    enum class BuildKind { Campaign, Infinity, Other };

    std::unique_ptr<Enemy> Build(EnemyName name, engine::Vec2 position, BuildKind kind,
                                 std::optional<ArmorName> helmet);
    std::unique_ptr<EnemyModel> MakeModel(const EnemyData& data, BuildKind kind) const;
    // The body from the template, its scale multiplied by `scale` before its bodies,
    // shapes and hinges are made; nullptr (logged, nothing left behind) without a
    // CharacterBase.
    CharacterBase* MakeBody(const std::string& templateName, engine::Vec2 position, float scale) const;
    void GiveShield(Enemy& enemy, const EnemyData& data);
    void GiveMeleeWeapon(CharacterBase& view, const EnemyData& data);
    // A helmet with the piece's base values; nullopt for a piece the catalogue lacks.
    std::optional<ArmorSetName> GiveHelmet(EnemyModel& model, ArmorName helmet) const;

    GlobalContext& _globalContext;
    const GameLevelModel* _level = nullptr;
};

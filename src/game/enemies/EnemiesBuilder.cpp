/*
 * Assembles an enemy in a fixed order: body in the scene, model, controller, then clothes, shield,
 * helmet and hand weapon. The by-name methods funnel into Build with a kind that selects the stat
 * rules in MakeModel and the dress rules, while the PvP opponent has its own path driven by a
 * league's ranges. The body comes first because it can fail, and a failure there returns null
 * before a model or controller exists. The returned Enemy owns its model and controller; the body
 * lives in the scene.
 */
#include "game/enemies/EnemiesBuilder.h"

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/EnumNames.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/economy/ArmorConfig.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBattleQueries.h"
#include "game/enemies/EnemyHelmet.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/MeleeEnemyController.h"
#include "game/enemies/PVPEnemyController.h"
#include "game/enemies/RangeEnemyController.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"

namespace {

// Reads an unset factor as neutral: 0 becomes 1, and 1.5 stays 1.5.
float OneWhenZero(float v) { return v == 0.0f ? 1.0f : v; }

engine::Scene& SceneOf(const GlobalContext& globalContext) { return *globalContext.Platform->Scene; }

void DressOutfit(CharacterBase& view, ArmorSetName body, ArmorSetName legs, ArmorSetName boots) {
    if (!view.Dress) return;
    view.Dress->SetBody(body);
    view.Dress->SetLegs(legs);
    view.Dress->SetBoots(boots);
}

}  // namespace

EnemiesBuilder::EnemiesBuilder(GlobalContext& globalContext, const GameLevelModel* level)
    : _globalContext(globalContext), _level(level) {}

std::unique_ptr<Enemy> EnemiesBuilder::GetEnemyByName(EnemyName name, engine::Vec2 position, Mode mode,
                                                      std::optional<ArmorName> helmet) {
    // Modes other than Campaign, the tutorial among them, build with plain catalogue stats and the
    // default outfit.
    return Build(name, position, mode == Mode::Campaign ? BuildKind::Campaign : BuildKind::Other, helmet);
}

std::unique_ptr<Enemy> EnemiesBuilder::GetEnemyByNameInfinity(EnemyName name, engine::Vec2 position,
                                                              std::optional<ArmorName> helmet) {
    return Build(name, position, BuildKind::Infinity, helmet);
}

// The type decides the concrete class here, and Build later casts the model to RangeEnemyModel on
// the same type value, so the two choices must stay in step.
std::unique_ptr<EnemyModel> EnemiesBuilder::MakeModel(const EnemyData& data, BuildKind kind) const {
    std::unique_ptr<EnemyModel> model;
    if (data.Type == EnemyType::Range) {
        auto range = std::make_unique<RangeEnemyModel>();
        range->HeadAccuracyChance = data.HeadshotChance;
        range->BodyAccuracyChance = data.BodyshotChance;
        model = std::move(range);
    } else {
        model = std::make_unique<EnemyModel>();
    }
    model->Type = data.Type;
    model->Name = data.Name;
    model->HazardType = data.HazardType;

    float health = static_cast<float>(data.HealthDefault);
    float armor = static_cast<float>(data.Armor);
    // Campaign stats are the catalogue's times the level's factors: 40 health at 1.5 gives 60, and
    // a factor of 0 leaves 40. Without a level the catalogue values set above stay.
    if (kind == BuildKind::Campaign && _level) {
        health = OneWhenZero(_level->HealthMultiplier) * static_cast<float>(data.HealthDefault);
        armor = OneWhenZero(_level->ArmorMultiplier) * static_cast<float>(data.Armor);
    } else if (kind == BuildKind::Infinity) {
        const int spawned = EnemyQueriesOf(_globalContext).InfinitySpawned();
        // Within a band the catalogue's stats are replaced, not scaled, by a draw from the band's
        // ranges; without a band for this count they stay.
        if (const InfinityModeEnemyList* range = _globalContext.InfinityModeConfig->GetCurrentRange(spawned)) {
            health = GameRandom(RandomConcern::Enemies).Float(range->HealthRange.x, range->HealthRange.y);
            armor = GameRandom(RandomConcern::Enemies).Float(range->ArmorRange.x, range->ArmorRange.y);
        }
    }
    model->SetFullHealth(health);
    model->SetHealth(health);
    model->SetArmor(armor);

    model->SourceType = ObjectSource::Enemy;
    model->PrepareTime = data.AttackPrepareTime;
    model->AvailableWeapons = data.AvailableWeapons;
    model->Level = 1;
    model->AttackSpeed = data.AttackSpeed;
    // The countdown starts full, so a ranged enemy attacks a whole interval after it appears; a
    // melee enemy begins counting once it has arrived.
    model->AttackSpeedPrepareTmp = data.AttackSpeed;
    model->MoveSpeed = data.MoveSpeed;
    model->MoveSpeedWithShield = data.MoveSpeedWithShield;
    return model;
}

CharacterBase* EnemiesBuilder::MakeBody(const std::string& templateName, engine::Vec2 position, float scale) const {
    engine::Scene& scene = SceneOf(_globalContext);
    const nlohmann::json* desc = engine::PrefabLibrary::Get(templateName);
    if (!desc) {
        engine::Log::Error("Enemy template \"" + templateName + "\" cannot be loaded");
        return nullptr;
    }
    // The scale goes in before the components are made: the bones' shapes and hinges
    // take the size they are built at.
    nlohmann::json scaled = *desc;
    // The factor multiplies the template's own scale, which counts as 1 by 1 when absent: 0.8 with
    // a factor of 1.5 gives 1.2. The result goes into a copy, so the library's description keeps
    // its size for the next enemy.
    engine::Vec2 templateScale{1.0f, 1.0f};
    if (auto authored = desc->find("scale"); authored != desc->end())
        engine::FieldReader(*authored, "templates/" + templateName).Read(*authored, templateScale, "scale");
    scaled["scale"] = {templateScale.x * scale, templateScale.y * scale};
    engine::GameObject* obj = engine::PrefabLibrary::Build(scene, scaled, "templates/" + templateName);
    if (!obj) return nullptr;
    auto* view = obj->GetComponent<CharacterBase>();
    if (!view) {
        engine::Log::Error("Enemy template \"" + templateName + "\" has no CharacterBase");
        // The object is already in the scene at this point, so it has to be removed before giving
        // up.
        obj->Destroy();
        return nullptr;
    }
    obj->GetTransform().SetRotation(0.0f);
    view->SetPosition(position);
    return view;
}

std::unique_ptr<Enemy> EnemiesBuilder::Build(EnemyName name, engine::Vec2 position, BuildKind kind,
                                             std::optional<ArmorName> helmet) {
    const EnemyData* data = _globalContext.EnemyConfig->FindEnemy(name);
    if (!data) {
        engine::Log::Error(std::string("No enemy \"") + std::string(EnumName(name)) + "\" in the enemy catalogue");
        return nullptr;
    }
    const float scale = OneWhenZero(data->ScaleMultiplier);
    CharacterBase* view = MakeBody(data->Template, position, scale);
    if (!view) return nullptr;

    auto enemy = std::make_unique<Enemy>();
    enemy->Model = MakeModel(*data, kind);
    switch (data->Type) {
        case EnemyType::Range:
            enemy->Controller = std::make_unique<RangeEnemyController>(
                static_cast<RangeEnemyModel&>(*enemy->Model), _globalContext);
            break;
        case EnemyType::Melee:
            enemy->Controller = std::make_unique<MeleeEnemyController>(*enemy->Model, _globalContext);
            break;
        // Types other than Range and Melee get the base controller, and
        // EnemiesController::TickEnemy does nothing for them.
        default: enemy->Controller = std::make_unique<EnemyController>(*enemy->Model, _globalContext); break;
    }
    enemy->View = view;
    // GiveShield asks the controller for the body, so the view has to be attached before it runs.
    enemy->Controller->AddView(view);

    // A campaign build without a level falls through to the tutorial outfit, just as MakeModel
    // then falls back to the catalogue's stats.
    if (kind == BuildKind::Campaign && _level)
        SetDressCampaign(*view, *_level);
    else if (kind == BuildKind::Infinity)
        SetDressInfinityMode(*view, EnemyQueriesOf(_globalContext).InfinitySpawned());
    else
        SetDressTutorial(*view);

    if (data->Shield) GiveShield(*enemy, *data);

    std::optional<ArmorSetName> helmetSet;
    if (helmet) helmetSet = GiveHelmet(*enemy->Model, *helmet);
    if (helmetSet) {
        view->SetHelmet(EventDressDecorator(*helmetSet));
    } else {
        view->SetHelmet(std::nullopt);
        // Outside a helmet the infinity head still follows the season.
        if (kind == BuildKind::Infinity && view->Dress) view->Dress->SetHead(EventDressDecorator(ArmorSetName::Default));
    }

    GiveMeleeWeapon(*view, *data);
    enemy->Controller->SetPosition(position);
    PlaySpawnSound(data->HazardType);
    return enemy;
}

// Hangs the catalogue's shield on the body and links the parts: the shield knows its enemy's
// controller, the model points at the shield, and the body carries its transform. The pointer in
// the model is also what makes a melee enemy walk at MoveSpeedWithShield. If the shield's template
// cannot be built, the enemy goes without one.
void EnemiesBuilder::GiveShield(Enemy& enemy, const EnemyData& data) {
    CharacterBase* view = enemy.Controller->View();
    if (!view) return;
    const ShieldData& shieldData = *data.Shield;
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(SceneOf(_globalContext), shieldData.TemplateView, view->Owner().GetTransform().Position());
    if (!obj) return;
    // Hung on the shield point it takes the body's size with it.
    view->SetShield(&obj->GetTransform());
    auto* shield = obj->GetComponent<Shield>();
    if (!shield) shield = obj->AddComponent<Shield>();
    shield->Data = shieldData;
    shield->SetHealth(shieldData.Health);
    shield->SetFullHealth(shieldData.Health);
    shield->SetArmor(shieldData.Armor);
    shield->SetEnemy(enemy.Controller.get());
    enemy.Model->Shield = shield;
}

// Puts the weapon's object into the hand as a child of the hand point's object. An enemy without a
// weapon, a hand point or a catalogue entry for the weapon is left as it is.
void EnemiesBuilder::GiveMeleeWeapon(CharacterBase& view, const EnemyData& data) {
    if (data.MeeleeWeapon == MeleeWeapon::None || !view.OneHandPoint) return;
    const MeleeWeaponModel* weapon = _globalContext.EnemyConfig->FindMeleeWeapon(data.MeeleeWeapon);
    if (!weapon) return;
    engine::GameObject* obj =
        engine::PrefabLibrary::Instantiate(SceneOf(_globalContext), weapon->Template, view.OneHandPoint->Position(), 0.0f, &view.OneHandPoint->Owner());
    if (!obj) return;
    obj->GetTransform().localPosition = {};
    obj->GetTransform().localRotation = 0.0f;
}

// The result is stored on the model even when no helmet could be made, which leaves the model
// without one; the returned set name is what the caller shows on the body.
std::optional<ArmorSetName> EnemiesBuilder::GiveHelmet(EnemyModel& model, ArmorName helmet) const {
    model.Helmet = MakeEnemyHelmet(_globalContext.ArmorConfig, helmet);
    if (!model.Helmet) return std::nullopt;
    return model.Helmet->Data.SetName;
}

void EnemiesBuilder::SetDressCampaign(CharacterBase& view, const GameLevelModel& level) {
    const auto pick = [&](int chance) {
        return EventDressDecorator(GetSetNameCampaign(ArmorChanceStateOf(chance), level.AvailableSets));
    };
    // Each piece draws on its own, so an enemy can wear a mix of sets. Separate statements fix the
    // order of the random draws; as arguments of one call their order would be unspecified.
    const ArmorSetName body = pick(level.BodyChance);
    const ArmorSetName legs = pick(level.LegsChance);
    const ArmorSetName boots = pick(level.BootsChance);
    DressOutfit(view, body, legs, boots);
}

void EnemiesBuilder::SetDressTutorial(CharacterBase& view) {
    if (view.Dress) view.Dress->SetHead(ArmorSetName::Default);
    DressOutfit(view, ArmorSetName::Default, ArmorSetName::Default, ArmorSetName::Default);
}

// One draw dresses body, legs and boots alike, unlike the campaign's piece-by-piece picks. Without
// a band for this count the clothes are not touched; a band with an empty list gives the default
// outfit.
void EnemiesBuilder::SetDressInfinityMode(CharacterBase& view, int spawnedEnemies) {
    const InfinityModeEnemyDress* dress = _globalContext.InfinityModeConfig->GetCurrentDress(spawnedEnemies);
    if (!dress) return;
    if (dress->AvailableSets.empty()) {
        DressOutfit(view, ArmorSetName::Default, ArmorSetName::Default, ArmorSetName::Default);
        return;
    }
    const ArmorSetName set = EventDressDecorator(*GameRandom(RandomConcern::Enemies).Pick(dress->AvailableSets));
    DressOutfit(view, set, set, set);
}

ArmorSetName EnemiesBuilder::GetSetNameCampaign(ArmorChanceState state, const std::vector<ArmorSetName>& sets) {
    if (state == ArmorChanceState::None || !DrawArmorChance(state)) return ArmorSetName::Default;
    const ArmorSetName* set = GameRandom(RandomConcern::Enemies).Pick(sets);
    // A wearing state with no sets to pick from is an authoring slip: plain clothes.
    return set ? *set : ArmorSetName::Default;
}

ArmorSetName EnemiesBuilder::EventDressDecorator(std::optional<ArmorSetName> set, bool) const {
    // Outside the squid season a set passes unchanged and a missing one becomes Default; within
    // it, sets other than Default and Adik stay as picked.
    if (EnemyQueriesOf(_globalContext).Seasonal() != RemoteState::Squid) return set.value_or(ArmorSetName::Default);
    if (!set || *set == ArmorSetName::Default || *set == ArmorSetName::Adik) return ArmorSetName::squid_guard;
    return *set;
}

void EnemiesBuilder::PlaySpawnSound(::HazardType hazardType) {
    switch (hazardType) {
        case HazardType::Boss: _globalContext.AudioManager->PlayClip(_globalContext.AudioConfig->BossSpawned); break;
        case HazardType::Sniper: _globalContext.AudioManager->PlayClip(_globalContext.AudioConfig->SniperSpawned); break;
        default: break;
    }
}

// Builds the duel's opponent on the Thrower's body at scale 1, without the catalogue's stats:
// health, armour, attack speed, damage and penetration are drawn from the league's ranges, and the
// accuracies are copied from it. As in Build the body comes first, so a failure leaves no model or
// controller to undo.
std::unique_ptr<Enemy> EnemiesBuilder::GetPVPEnemy(engine::Vec2 position, const LeagueRange& league) {
    const EnemyData* thrower = _globalContext.EnemyConfig->FindEnemy(EnemyName::Thrower);
    if (!thrower) {
        engine::Log::Error("No enemy \"Thrower\" in the enemy catalogue for the PvP opponent");
        return nullptr;
    }
    CharacterBase* view = MakeBody(thrower->Template, position, 1.0f);
    if (!view) return nullptr;

    auto model = std::make_unique<PVPEnemyModel>();
    model->Type = EnemyType::Range;
    // One draw serves both calls, so the opponent starts at full health; two draws could start it
    // above or below its maximum.
    const float health = GameRandom(RandomConcern::Enemies).Float(league.HealthRange.x, league.HealthRange.y);
    model->SetFullHealth(health);
    model->SetHealth(health);
    model->SetArmor(GameRandom(RandomConcern::Enemies).Float(league.ArmorRange.x, league.ArmorRange.y));
    model->SourceType = ObjectSource::Enemy;
    // One weapon pool is picked and taken whole. A weapon missing from the throwables catalogue
    // stays in the list with chance 0.
    if (const WeaponsAvailablePool* pool = GameRandom(RandomConcern::Enemies).Pick(league.AvailableWeapons)) {
        for (ThrowObjectName name : pool->Weapons) {
            const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
            const auto it = catalogue.find(name);
            const int chance = it != catalogue.end() ? it->second.Chance : 0;
            model->AvailableWeapons.push_back({name, chance});
        }
    }
    model->AttackSpeed = GameRandom(RandomConcern::Enemies).Float(league.AttackSpeedRange.x, league.AttackSpeedRange.y);
    model->AttackSpeedPrepareTmp = model->AttackSpeed;
    model->PrepareTime = 1.0f;
    model->DamageModifier = GameRandom(RandomConcern::Enemies).Float(league.DamageRange.x, league.DamageRange.y);
    model->PenetratingPowerModifier =
        GameRandom(RandomConcern::Enemies).Float(league.PenetratingPowerModifierRange.x, league.PenetratingPowerModifierRange.y);
    model->Level = 1;
    model->HeadAccuracyChance = league.HeadAccuracyChance;
    model->BodyAccuracyChance = league.BodyAccuracyChance;

    // The duel's opponent wears its league's sets as they are, whatever the season.
    DressOutfit(*view, GetSetNameCampaign(ArmorChanceStateOf(league.Body), league.AvailableBody),
                GetSetNameCampaign(ArmorChanceStateOf(league.Legs), league.AvailableLegs),
                GetSetNameCampaign(ArmorChanceStateOf(league.Boots), league.AvailableBoots));
    std::optional<ArmorSetName> helmetSet;
    if (DrawArmorChance(ArmorChanceStateOf(league.Helmets)))
        if (const ArmorName* helmet = GameRandom(RandomConcern::Enemies).Pick(league.AvailableHelmets)) {
            helmetSet = GiveHelmet(*model, *helmet);
            // Recorded after the helmet was really made, so a piece the catalogue lacks is not
            // noted as worn.
            if (helmetSet) model->HelmetWeared = *helmet;
        }
    view->SetHelmet(helmetSet);

    auto enemy = std::make_unique<Enemy>();
    // Taken while `model` still owns the object: the move below empties that pointer, but the
    // object itself stays where it is, so the reference remains valid for the controller.
    PVPEnemyModel& pvpModel = *model;
    enemy->Model = std::move(model);
    enemy->Controller = std::make_unique<PVPEnemyController>(pvpModel, _globalContext);
    enemy->View = view;
    enemy->Controller->AddView(view);
    enemy->Controller->SetPosition(position);
    return enemy;
}

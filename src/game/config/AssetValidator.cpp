#include "game/config/AssetValidator.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "game/combat/CharacterCategory.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigMath.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/enemies/catalogue/ArmorChanceState.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/PlayersNicknames.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/services/AudioConfig.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Str(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

template <NamedEnum E>
std::string N(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

std::string At(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

// Collects the problems, and every asset reference on the way, to check them at the end.
class Checker {
public:
    explicit Checker(std::ostream& out) : _out(out) {}

    void Problem(const std::string& asset, const std::string& text) {
        _out << asset << ": " << text << "\n";
        ++_count;
    }
    int Count() const { return _count; }

    void Sprite(const std::string& name, const std::string& user) { Use(_sprites, name, user); }
    void Template(const std::string& name, const std::string& user) { Use(_templates, name, user); }
    void Sound(const std::string& name, const std::string& user) { Use(_sounds, name, user); }
    // A catalogue text id, which must lie in the id range of its kind of entry.
    void Text(int id, const std::string& user, int lowest, int highest) {
        if (id < lowest || id > highest)
            Problem(AssetOf(user), "text id " + std::to_string(id) + " of " + user + " is outside its range " +
                                       std::to_string(lowest) + "-" + std::to_string(highest));
        _texts.try_emplace(id, user);
    }

    // Loads a config as the start-up does, counting every warning or error the
    // reader logs as a problem of that asset.
    template <class T>
    std::unique_ptr<T> Load(const std::string& name) {
        std::vector<std::string> lines;
        int listener = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
        auto config = LoadConfigAsset<T>(name);
        if constexpr (requires(T& t) { t.Load(); })
            if (config) config->Load();
        engine::Log::RemoveListener(listener);
        for (const auto& line : lines) Problem(name, line);
        if (!config) Problem(name, "cannot be loaded, so nothing that depends on it can be checked");
        return config;
    }

    void CheckReferences() {
        // Templates first: the sprites they draw join the sprite check.
        for (const auto& [name, user] : std::map<std::string, std::string>(_templates)) CheckTemplate(name, user);
        for (const auto& [name, user] : _sprites)
            if (!engine::AssetStore::Exists("sprites/" + name, ".svg") && !engine::AssetStore::Exists("sprites/" + name, ".png"))
                Problem(AssetOf(user), "sprite '" + name + "' (" + user + ") is missing under sprites/");
        for (const auto& [name, user] : _sounds)
            if (!engine::AssetStore::Exists("sounds/" + name, ".wav"))
                Problem(AssetOf(user), "sound '" + name + "' (" + user + ") is missing under sounds/");
        CheckTexts();
    }

private:
    static void Use(std::map<std::string, std::string>& refs, const std::string& name, const std::string& user) {
        refs.try_emplace(name, user);
    }

    // "ArmorConfig ArmorDatas[3].Icon" -> "ArmorConfig"
    static std::string AssetOf(const std::string& user) { return user.substr(0, user.find(' ')); }

    void CheckTemplate(const std::string& name, const std::string& user) {
        if (name.empty()) {
            Problem(AssetOf(user), user + " names no template");
            return;
        }
        auto text = engine::AssetStore::Exists("templates/" + name, ".json")
                        ? engine::AssetStore::ReadText("templates/" + name, ".json")
                        : std::nullopt;
        if (!text) {
            Problem(AssetOf(user), "template '" + name + "' (" + user + ") is missing under templates/");
            return;
        }
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("name")) {
            Problem(AssetOf(user), "template '" + name + "' (" + user + ") is not a template object with a \"name\"");
            return;
        }
        CollectTemplateSprites(json, "templates/" + name, AssetOf(user));
    }

    void CollectTemplateSprites(const nlohmann::json& node, const std::string& file, const std::string& asset) {
        if (!node.is_object()) return;
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
            for (const auto& comp : *comps)
                if (comp.is_object() && comp.contains("sprite") && comp["sprite"].is_string())
                    Sprite(comp["sprite"].get<std::string>(), asset + " " + file);
        if (auto children = node.find("children"); children != node.end() && children->is_array())
            for (const auto& child : *children) CollectTemplateSprites(child, file, asset);
    }

    void CheckTexts() {
        if (_texts.empty()) return;
        // The merged translation wins once it exists; until then the catalogue stands in for it.
        std::string source = engine::AssetStore::Exists("Translations/en", ".json") ? "Translations/en"
                                                                                     : "Translations/catalogue_en";
        std::set<int> known;
        auto json = engine::AssetStore::LoadJson(source);
        if (json && json->is_object() && json->contains("items") && (*json)["items"].is_array()) {
            for (const auto& item : (*json)["items"]) {
                if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) continue;
                try {
                    known.insert(std::stoi(item["key"].get<std::string>()));
                } catch (const std::exception&) {
                    Problem(source, "text key " + item["key"].dump() + " is not a number");
                }
            }
        } else {
            Problem(source, "cannot be read as {\"items\": [{\"key\": ..., \"value\": ...}]}");
            return;
        }
        for (const auto& [id, user] : _texts)
            if (!known.count(id))
                Problem(AssetOf(user), "text id " + std::to_string(id) + " (" + user + ") is missing from " + source + ".json");
    }

    std::ostream& _out;
    int _count = 0;
    std::map<std::string, std::string> _sprites, _templates, _sounds;
    std::map<int, std::string> _texts;
};

struct Assets {
    std::unique_ptr<ScenesConfig> Scenes;
    std::unique_ptr<PlayerConfig> Player;
    std::unique_ptr<ThrowObjectsConfig> Weapons;
    std::unique_ptr<EnemyConfig> Enemies;
    std::unique_ptr<ArmorConfig> Armor;
    std::unique_ptr<SpellsConfig> Spells;
    std::unique_ptr<InfinityModeConfig> Infinity;
    std::unique_ptr<CampaignConfig> Campaign;
    std::unique_ptr<ChestsConfig> Chests;
    std::unique_ptr<PvPConfig> PvP;
    std::unique_ptr<AudioConfig> Audio;
    std::unique_ptr<ShopConfig> Shop;
    std::unique_ptr<TwoPlayersScenariosConfig> TwoPlayers;
};

std::string SetFolder(ArmorSetName set) {
    std::string folder(EnumName(set));
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder;
}

// Checks that a list keyed by an enumeration has every member once.
template <NamedEnum E, class List, class Key>
void CheckCoverage(Checker& c, const std::string& asset, const char* listName, const List& list, Key key,
                   bool everyMember = true) {
    std::map<E, size_t> first;
    for (size_t i = 0; i < list.size(); ++i) {
        E k = key(list[i]);
        auto [it, added] = first.try_emplace(k, i);
        if (!added)
            c.Problem(asset, At(listName, i) + " repeats " + N(k) + " of " + At(listName, it->second) +
                                 "; only one of them is used");
    }
    if (!everyMember) return;
    for (E member : EnumValues<E>())
        if (!first.count(member)) c.Problem(asset, listName + std::string(" has no entry for ") + N(member));
}

bool IsHelmet(const Assets& a, ArmorName name) {
    const auto* data = a.Armor ? a.Armor->FindArmor(name) : nullptr;
    return data && data->Type == ArmorType::Helmet;
}

void CheckHelmetList(Checker& c, const Assets& a, const std::string& asset, const std::string& where,
                     const std::vector<ArmorName>& helmets) {
    if (!a.Armor) return;
    for (ArmorName h : helmets) {
        if (!a.Armor->FindArmor(h))
            c.Problem(asset, where + " names " + N(h) + ", which ArmorConfig does not have");
        else if (!IsHelmet(a, h))
            c.Problem(asset, where + " names " + N(h) + ", which is not a helmet");
    }
}

void CheckWeaponList(Checker& c, const Assets& a, const std::string& asset, const std::string& where,
                     const std::vector<ThrowObjectName>& weapons) {
    if (weapons.empty()) c.Problem(asset, where + " is empty");
    if (!a.Weapons) return;
    for (ThrowObjectName w : weapons)
        if (!a.Weapons->ThrowObjectsByName.count(w))
            c.Problem(asset, where + " names " + N(w) + ", which ThrowObjectsConfig does not have");
}

void CheckRange(Checker& c, const std::string& asset, const std::string& where, engine::Vec2 range, bool positive) {
    if (range.x > range.y) c.Problem(asset, where + " goes from " + Str(range.x) + " down to " + Str(range.y));
    if (positive && range.x <= 0.0f) c.Problem(asset, where + " starts at " + Str(range.x) + "; it must be above 0");
}

void CheckChanceState(Checker& c, const std::string& asset, const std::string& where, int state) {
    if (!EnumFromInt<ArmorChanceState>(state))
        c.Problem(asset, where + " is " + std::to_string(state) + "; it must be None (0), Maybe (1) or Available (2)");
}

void CheckPercent(Checker& c, const std::string& asset, const std::string& where, int value) {
    if (value < 0 || value > 100) c.Problem(asset, where + " is " + std::to_string(value) + "; it must be 0..100");
}

// Weapons and spells share the unlock rule: a campaign unlock must name a real level.
void CheckUnlock(Checker& c, const Assets& a, const std::string& asset, const std::string& where, OpenType type,
                 int worldId, int count) {
    if (count < 0) c.Problem(asset, where + " CountForComplete is " + std::to_string(count));
    if (type != OpenType::CampaignLevels || !a.Campaign) return;
    const auto* world = a.Campaign->FindWorld(worldId);
    if (!world)
        c.Problem(asset, where + " unlocks in campaign world " + std::to_string(worldId) + ", which does not exist");
    else if (count >= static_cast<int>(world->CampaignGameLevels.size()))
        c.Problem(asset, where + " unlocks at level index " + std::to_string(count) + " of world " +
                             std::to_string(worldId) + ", which has " +
                             std::to_string(world->CampaignGameLevels.size()) + " levels");
}

void CheckScenes(Checker& c, const Assets& a) {
    if (!a.Scenes) return;
    const auto& s = *a.Scenes;
    const std::string n = "ScenesConfig";
    CheckCoverage<EnemyPositionName>(c, n, "EnemyPositionsData", s.EnemyPositionsData,
                                     [](const EnemyPosition& p) { return p.Name; });
    for (const auto& [name, pos] : s.EnemyPositionsByName)
        if (name != EnemyPositionName::Melee && pos.Position == Vector3{})
            c.Problem(n, "enemy position " + N(name) + " is (0, 0, 0), which the spawner treats as unusable");
    CheckCoverage<BackgroundColor>(c, n, "BackgroundColorInfo", s.BackgroundColorInfo,
                                   [](const BackgroundColorInfo& b) { return b.BackgroundColorName; });
    CheckCoverage<Language>(c, n, "LocalizationItemsData", s.LocalizationItemsData,
                            [](const LocalizationItemInfo& l) { return l.Language; });
    CheckCoverage<LanguageFontType>(c, n, "FontInfos", s.FontInfos, [](const FontInfo& f) { return f.TypeName; });
    for (size_t i = 0; i < s.LocalizationItemsData.size(); ++i) {
        const auto& l = s.LocalizationItemsData[i];
        if (!s.FontInfo.count(l.LanguageFontType))
            c.Problem(n, At("LocalizationItemsData", i) + " uses font type " + N(l.LanguageFontType) +
                             ", which FontInfos does not have");
        if (l.LocalizationName.empty()) c.Problem(n, At("LocalizationItemsData", i) + " has no LocalizationName");
    }
    if (s.LevelColors.empty()) c.Problem(n, "LevelColors is empty");
    for (size_t i = 0; i < s.LevelColors.size(); ++i)
        CheckRange(c, n, At("LevelColors", i) + ".Range", s.LevelColors[i].Range, false);
}

void CheckPlayer(Checker& c, const Assets& a) {
    if (!a.Player) return;
    const auto& p = *a.Player;
    const std::string n = "PlayerConfig";
    if (p.DefaultPlayerHealth.BaseStat <= 0) c.Problem(n, "DefaultPlayerHealth.BaseStat must be above 0");
    if (p.DefaultPlayerArmor.BaseStat < 0) c.Problem(n, "DefaultPlayerArmor.BaseStat must not be negative");
    if (p.DefaultPlayerHealthRegen.BaseStat < 0) c.Problem(n, "DefaultPlayerHealthRegen.BaseStat must not be negative");
    if (!(p.ForceMin >= 0 && p.ForceMax > p.ForceMin))
        c.Problem(n, "ForceMax (" + Str(p.ForceMax) + ") must be above ForceMin (" + Str(p.ForceMin) + ") >= 0");
    if (!(p.AngleMax > p.AngleMin))
        c.Problem(n, "AngleMax (" + Str(p.AngleMax) + ") must be above AngleMin (" + Str(p.AngleMin) + ")");
    if (p.FORCE_ACCELERATION_MULTIPLIER <= 0) c.Problem(n, "FORCE_ACCELERATION_MULTIPLIER must be above 0");
    if (p.DefaultPlayerNickname.empty()) c.Problem(n, "DefaultPlayerNickname is empty");
    // The level-up loop subtracts the next level's experience until it runs out; a
    // step of 0 or less (or one past int) would never end it.
    for (int level = 2; level <= 101; ++level) {
        float exp = PowF(p.EXP_LEVEL_MODIFIER, level) * static_cast<float>(p.EXP_START_VALUE);
        int needed = TruncToInt(exp);
        if (needed <= 0 || needed == INT_MAX) {
            c.Problem(n, "the experience curve gives " + (needed == INT_MAX ? std::string("more than an int") : std::to_string(needed)) +
                             " for level " + std::to_string(level) + " (EXP_START_VALUE " +
                             std::to_string(p.EXP_START_VALUE) + ", EXP_LEVEL_MODIFIER " + Str(p.EXP_LEVEL_MODIFIER) + ")");
            break;
        }
    }
    c.Template(p.PlayerTemplate, n + " PlayerTemplate");
}

void CheckWeapons(Checker& c, const Assets& a) {
    if (!a.Weapons) return;
    const auto& cfg = *a.Weapons;
    const std::string n = "ThrowObjectsConfig";
    if (cfg.WEAPON_POW_VALUE < 1.0f) c.Problem(n, "WEAPON_POW_VALUE is below 1: upgrades would get cheaper");
    CheckCoverage<ThrowObjectName>(c, n, "ThrowObjects", cfg.ThrowObjects, [](const ThrowObjectData& d) { return d.Name; });
    bool anyDefault = false;
    for (size_t i = 0; i < cfg.ThrowObjects.size(); ++i) {
        const auto& d = cfg.ThrowObjects[i];
        const std::string w = At("ThrowObjects", i) + " (" + N(d.Name) + ")";
        anyDefault = anyDefault || d.IsBuyedByDefault;
        if (d.Weight <= 0) c.Problem(n, w + " Weight must be above 0");
        if (d.Chance <= 0) c.Problem(n, w + " Chance must be above 0, or it never comes up in a queue or a chest");
        if (d.BaseUpgradeCost <= 0) c.Problem(n, w + " BaseUpgradeCost must be above 0");
        if (d.TotalDamage.BaseStat <= 0) c.Problem(n, w + " TotalDamage.BaseStat must be above 0");
        if (d.PenetratingPower.BaseStat < 0) c.Problem(n, w + " PenetratingPower.BaseStat must not be negative");
        CheckCoverage<Rank>(c, n, (w + " RankData").c_str(), d.RankData, [](const ThrowObjectRankData& r) { return r.Rank; });
        for (size_t k = 1; k < d.RankData.size(); ++k)
            if (d.RankData[k].HonorCost < d.RankData[k - 1].HonorCost)
                c.Problem(n, w + " RankData honour costs go down at " + N(d.RankData[k].Rank));
        if (!d.IsBuyedByDefault) CheckUnlock(c, a, n, w, d.OpenWeaponType, d.CampaignWorldId, d.CountForComplete);
        c.Template(d.Template, n + " " + w + ".Template");
        c.Sprite(d.Icon, n + " " + w + ".Icon");
        c.Text(d.LocalizationNameID, n + " " + w + ".LocalizationNameID", 2000, 2099);
        c.Text(d.LocalizationDescriptionID, n + " " + w + ".LocalizationDescriptionID", 2000, 2099);
    }
    if (!anyDefault) c.Problem(n, "no weapon IsBuyedByDefault: a new player would have nothing to throw");
}

void CheckEnemies(Checker& c, const Assets& a) {
    if (!a.Enemies) return;
    const auto& cfg = *a.Enemies;
    const std::string n = "EnemyConfig";
    CheckCoverage<EnemyName>(c, n, "EnemyDatas", cfg.EnemyDatas, [](const EnemyData& e) { return e.Name; });
    CheckCoverage<ShieldName>(c, n, "ShieldDatas", cfg.ShieldDatas, [](const ShieldData& s) { return s.Name; }, false);
    CheckCoverage<MeleeWeapon>(c, n, "MeleeWeaponModels", cfg.MeleeWeaponModels,
                               [](const MeleeWeaponModel& m) { return m.Type; }, false);
    for (size_t i = 0; i < cfg.ShieldDatas.size(); ++i) {
        const auto& s = cfg.ShieldDatas[i];
        if (s.Health <= 0) c.Problem(n, At("ShieldDatas", i) + " Health must be above 0");
        c.Template(s.TemplateView, n + " " + At("ShieldDatas", i) + ".TemplateView");
    }
    for (size_t i = 0; i < cfg.MeleeWeaponModels.size(); ++i) {
        if (cfg.MeleeWeaponModels[i].Type == MeleeWeapon::None)
            c.Problem(n, At("MeleeWeaponModels", i) + " is for MeleeWeapon None");
        c.Template(cfg.MeleeWeaponModels[i].Template, n + " " + At("MeleeWeaponModels", i) + ".Template");
    }
    for (size_t i = 0; i < cfg.EnemyDatas.size(); ++i) {
        const auto& e = cfg.EnemyDatas[i];
        const std::string w = At("EnemyDatas", i) + " (" + N(e.Name) + ")";
        if (e.HealthDefault <= 0) c.Problem(n, w + " HealthDefault must be above 0");
        if (e.Armor < 0) c.Problem(n, w + " Armor must not be negative");
        if (e.ScaleMultiplier < 0) c.Problem(n, w + " ScaleMultiplier must not be negative");
        if (e.Type != EnemyType::WithoutWeapon && e.AttackSpeed <= 0) c.Problem(n, w + " AttackSpeed must be above 0");
        if (e.Type == EnemyType::Range) {
            if (e.AvailableWeapons.empty()) c.Problem(n, w + " throws but has no AvailableWeapons");
            for (size_t k = 0; k < e.AvailableWeapons.size(); ++k) {
                const auto& aw = e.AvailableWeapons[k];
                if (aw.Chance <= 0) c.Problem(n, w + " " + At("AvailableWeapons", k) + " Chance must be above 0");
                if (a.Weapons && !a.Weapons->ThrowObjectsByName.count(aw.WeaponName))
                    c.Problem(n, w + " throws " + N(aw.WeaponName) + ", which ThrowObjectsConfig does not have");
            }
            CheckPercent(c, n, w + " HeadshotChance", e.HeadshotChance);
            CheckPercent(c, n, w + " BodyshotChance", e.BodyshotChance);
        }
        if (e.Type == EnemyType::Melee) {
            if (e.MoveSpeed <= 0) c.Problem(n, w + " walks but MoveSpeed is not above 0");
            if (e.Shield && e.MoveSpeedWithShield <= 0) c.Problem(n, w + " carries a shield but MoveSpeedWithShield is not above 0");
            if (e.MeeleeWeapon == MeleeWeapon::None) c.Problem(n, w + " fights in melee without a MeeleeWeapon");
        }
        if (e.MeeleeWeapon != MeleeWeapon::None && !cfg.FindMeleeWeapon(e.MeeleeWeapon))
            c.Problem(n, w + " holds " + N(e.MeeleeWeapon) + ", which MeleeWeaponModels does not have");
        c.Template(e.Template, n + " " + w + ".Template");
        for (size_t k = 0; k < e.DeadSounds.size(); ++k) c.Sound(e.DeadSounds[k], n + " " + w + "." + At("DeadSounds", k));
    }
    // The PvP opponent always wears the Thrower's body.
    if (!cfg.FindEnemy(EnemyName::Thrower)) c.Problem(n, "there is no Thrower, whose body the PvP opponent uses");
}

void CheckArmor(Checker& c, const Assets& a) {
    if (!a.Armor) return;
    const auto& cfg = *a.Armor;
    const std::string n = "ArmorConfig";
    if (cfg.ARMOR_POW_VALUE < 1.0f) c.Problem(n, "ARMOR_POW_VALUE is below 1: upgrades would get cheaper");
    CheckCoverage<ArmorName>(c, n, "ArmorDatas", cfg.ArmorDatas, [](const ArmorData& d) { return d.ArmorName; });
    CheckCoverage<Rank>(c, n, "LevelsByRankList", cfg.LevelsByRankList, [](const RankData& r) { return r.Rank; });
    const std::map<std::string, ArmorType> prefixes = {{"HELMET", ArmorType::Helmet}, {"BODY", ArmorType::Body},
                                                       {"LEGS", ArmorType::Legs},     {"BOOTS", ArmorType::Boots},
                                                       {"AMULET", ArmorType::Neck},   {"RING", ArmorType::Ring}};
    std::set<ArmorSetName> sets;
    for (size_t i = 0; i < cfg.ArmorDatas.size(); ++i) {
        const auto& d = cfg.ArmorDatas[i];
        const std::string name = N(d.ArmorName);
        const std::string w = At("ArmorDatas", i) + " (" + name + ")";
        auto prefix = prefixes.find(name.substr(0, name.find('_')));
        if (prefix != prefixes.end() && prefix->second != d.Type)
            c.Problem(n, w + " has Type " + N(d.Type) + " but its name says " + N(prefix->second));
        if (d.BaseUpgradeCost <= 0) c.Problem(n, w + " BaseUpgradeCost must be above 0");
        if (d.BaseRecycleCost < 0) c.Problem(n, w + " BaseRecycleCost must not be negative");
        if (d.Type == ArmorType::Helmet) {
            if (d.DestroyEffect.empty())
                c.Problem(n, w + " is a helmet without a DestroyEffect template");
            else
                c.Template(d.DestroyEffect, n + " " + w + ".DestroyEffect");
            if (d.Health.BaseStat <= 0) c.Problem(n, w + " is a helmet with no Health: it would break at the first hit");
            if (!d.SoundOnHit.empty()) c.Sound(d.SoundOnHit, n + " " + w + ".SoundOnHit");
        }
        if (d.Type != ArmorType::Neck && d.Type != ArmorType::Ring) sets.insert(d.SetName);
        c.Sprite(d.Icon, n + " " + w + ".Icon");
        c.Text(d.LocalizationNameID, n + " " + w + ".LocalizationNameID", 2100, 2299);
        c.Text(d.LocalizationDescriptionID, n + " " + w + ".LocalizationDescriptionID", 2100, 2299);
    }
    for (size_t i = 0; i < cfg.LevelsByRankList.size(); ++i) {
        const auto& r = cfg.LevelsByRankList[i];
        const std::string w = At("LevelsByRankList", i) + " (" + N(r.Rank) + ")";
        if (r.LevelsArmor < 1 || r.LevelsWeapon < 1) c.Problem(n, w + " level caps must be at least 1");
        if (i > 0 && (r.LevelsArmor < cfg.LevelsByRankList[i - 1].LevelsArmor ||
                      r.LevelsWeapon < cfg.LevelsByRankList[i - 1].LevelsWeapon))
            c.Problem(n, w + " has a lower level cap than the rank before it");
        c.Text(r.LocalizationID, n + " " + w + ".LocalizationID", 2450, 2459);
    }
    // Every set a fighter can be dressed in needs its body-part sprites; the Default set always.
    sets.insert(ArmorSetName::Default);
    for (ArmorSetName set : sets)
        for (CharacterCategory part : EnumValues<CharacterCategory>()) {
            std::string partName = N(part);
            for (char& ch : partName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            c.Sprite("characters/" + SetFolder(set) + "/" + partName, n + " set " + N(set));
        }
}

void CheckSpells(Checker& c, const Assets& a) {
    if (!a.Spells) return;
    const auto& cfg = *a.Spells;
    const std::string n = "SpellsConfig";
    CheckCoverage<SpellName>(c, n, "SpellDatas", cfg.SpellDatas, [](const SpellData& s) { return s.Name; });
    for (size_t i = 0; i < cfg.SpellDatas.size(); ++i) {
        const auto& s = cfg.SpellDatas[i];
        const std::string w = At("SpellDatas", i) + " (" + N(s.Name) + ")";
        if (s.Stats.empty()) c.Problem(n, w + " has no level rows");
        // Battle reads Stats[0] (and Berserk Stats[1]) of the row of the spell's level.
        size_t needed = s.Name == SpellName::Berserk ? 2 : (s.Name == SpellName::HealingTotem || s.Name == SpellName::Strongman) ? 1 : 0;
        for (size_t k = 0; k < s.Stats.size(); ++k) {
            const auto& row = s.Stats[k];
            const std::string rw = w + " " + At("Stats", k);
            if (row.Level != static_cast<int>(k) + 1)
                c.Problem(n, rw + " is level " + std::to_string(row.Level) + "; rows must run 1, 2, 3 ... in order");
            if (row.Cooldown <= 0) c.Problem(n, rw + " Cooldown must be above 0");
            if (row.ActiveTime <= 0) c.Problem(n, rw + " ActiveTime must be above 0");
            if (row.Stats.size() < needed)
                c.Problem(n, rw + " has " + std::to_string(row.Stats.size()) + " Stats; " + N(s.Name) + " reads " +
                                 std::to_string(needed));
            for (size_t v = 0; v < std::min(needed, row.Stats.size()); ++v)
                if (row.Stats[v] <= 0) c.Problem(n, rw + " Stats[" + std::to_string(v) + "] must be above 0");
        }
        CheckUnlock(c, a, n, w, s.OpenType, s.CampaignWorldId, s.CountForComplete);
        c.Sprite(s.Icon, n + " " + w + ".Icon");
        c.Text(s.LocalizationNameID, n + " " + w + ".LocalizationNameID", 2300, 2399);
        c.Text(s.LocalizationDescriptionStatsID, n + " " + w + ".LocalizationDescriptionStatsID", 2300, 2399);
    }
    c.Template(cfg.TotemTemplate, n + " TotemTemplate");
}

void CheckBands(Checker& c, const std::string& n, const char* list, const std::vector<std::pair<int, int>>& bands) {
    if (bands.empty()) {
        c.Problem(n, std::string(list) + " is empty");
        return;
    }
    if (bands.front().first != 0) c.Problem(n, At(list, 0) + " starts at " + std::to_string(bands.front().first) + ", not 0");
    for (size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].first > bands[i].second) c.Problem(n, At(list, i) + " ends before it starts");
        if (i > 0 && bands[i].first != bands[i - 1].second + 1)
            c.Problem(n, At(list, i) + " starts at " + std::to_string(bands[i].first) + " but the band before ends at " +
                             std::to_string(bands[i - 1].second));
    }
}

template <class Band>
std::vector<std::pair<int, int>> Bounds(const std::vector<Band>& bands) {
    std::vector<std::pair<int, int>> out;
    for (const auto& b : bands) out.emplace_back(b.SpawnedEnemiesFrom, b.SpawnedEnemiesTo);
    return out;
}

void CheckEnemyList(Checker& c, const Assets& a, const std::string& n, const std::string& where,
                    const std::vector<EnemyName>& enemies) {
    if (enemies.empty()) c.Problem(n, where + " is empty");
    if (!a.Enemies) return;
    for (EnemyName e : enemies)
        if (!a.Enemies->FindEnemy(e)) c.Problem(n, where + " names " + N(e) + ", which EnemyConfig does not have");
}

void CheckInfinity(Checker& c, const Assets& a) {
    if (!a.Infinity) return;
    const auto& cfg = *a.Infinity;
    const std::string n = "InfinityModeConfig";
    if (cfg.INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT < 0) c.Problem(n, "INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT is negative");
    if (cfg.INFINITY_MODE_SAVE_SCREEN_JEWELS_COST <= 0)
        c.Problem(n, "INFINITY_MODE_SAVE_SCREEN_JEWELS_COST must be above 0 (campaign continues cost the same)");
    CheckBands(c, n, "InfinityModeEnemyList", Bounds(cfg.InfinityModeEnemyList));
    CheckBands(c, n, "EnemyHelmetsData", Bounds(cfg.EnemyHelmetsData));
    CheckBands(c, n, "EnemyDressData", Bounds(cfg.EnemyDressData));
    for (size_t i = 0; i < cfg.InfinityModeEnemyList.size(); ++i) {
        const auto& b = cfg.InfinityModeEnemyList[i];
        const std::string w = At("InfinityModeEnemyList", i);
        if (b.MaxEnemyCountAtScene < 1) c.Problem(n, w + " MaxEnemyCountAtScene must be at least 1");
        CheckRange(c, n, w + " HealthRange", b.HealthRange, true);
        CheckRange(c, n, w + " ArmorRange", b.ArmorRange, false);
        CheckRange(c, n, w + " DamageModifierRange", b.DamageModifierRange, true);
        CheckRange(c, n, w + " PenetratingPowerModifierRange", b.PenetratingPowerModifierRange, true);
        CheckEnemyList(c, a, n, w + " AvailableEnemies", b.AvailableEnemies);
    }
    for (size_t i = 0; i < cfg.EnemyHelmetsData.size(); ++i) {
        const auto& b = cfg.EnemyHelmetsData[i];
        CheckPercent(c, n, At("EnemyHelmetsData", i) + " Chance", b.Chance);
        CheckHelmetList(c, a, n, At("EnemyHelmetsData", i) + " AvailableHelmets", b.AvailableHelmets);
    }
}

void CheckCampaign(Checker& c, const Assets& a) {
    if (!a.Campaign) return;
    const auto& cfg = *a.Campaign;
    const std::string n = "CampaignConfig";
    if (static_cast<int>(cfg.CampaignWorlds.size()) > CampaignConfig::MaxWorlds)
        c.Problem(n, "has " + std::to_string(cfg.CampaignWorlds.size()) + " worlds; at most " +
                         std::to_string(CampaignConfig::MaxWorlds) +
                         " fit the saved level keys (world 1 level 11 and world 11 level 1 would share one)");
    if (cfg.CampaignWorlds.empty()) c.Problem(n, "has no worlds");
    CheckPercent(c, n, "CAMPAIGN_SAFE_SCREEN_PERCENT", cfg.CAMPAIGN_SAFE_SCREEN_PERCENT);
    for (size_t i = 0; i < cfg.BackgroundsData.size(); ++i)
        c.Sprite(cfg.BackgroundsData[i].Sprite, n + " " + At("BackgroundsData", i) + ".Sprite");
    for (size_t i = 0; i < cfg.Backgrounds.size(); ++i)
        for (CampaignBackgroundType part : cfg.Backgrounds[i].Parts)
            if (!cfg.BackgroundsDataByType.count(part))
                c.Problem(n, At("Backgrounds", i) + " uses " + N(part) + ", which BackgroundsData does not have");
    size_t mostLevels = 0;
    for (size_t wi = 0; wi < cfg.CampaignWorlds.size(); ++wi) {
        const auto& world = cfg.CampaignWorlds[wi];
        const std::string ww = At("CampaignWorlds", wi);
        c.Sprite(world.Icon, n + " " + ww + ".Icon");
        c.Text(world.LocalizationID, n + " " + ww + ".LocalizationID", 2400, 2419);
        if (world.Levels.size() != world.CampaignGameLevels.size())
            c.Problem(n, ww + " has " + std::to_string(world.Levels.size()) + " Levels but " +
                             std::to_string(world.CampaignGameLevels.size()) + " CampaignGameLevels; they must pair up");
        if (!world.IsComingSoon && world.CampaignGameLevels.empty()) c.Problem(n, ww + " is playable but has no levels");
        if (wi == 0 && world.IsComingSoon) c.Problem(n, "the first world is marked coming soon; nothing could be played");
        mostLevels = std::max(mostLevels, world.CampaignGameLevels.size());
        for (size_t li = 0; li < world.CampaignGameLevels.size(); ++li) {
            const auto& l = world.CampaignGameLevels[li];
            const std::string w = ww + "." + At("CampaignGameLevels", li);
            CheckEnemyList(c, a, n, w + " EnemiesList", l.EnemiesList);
            if (l.MaxEnemyCountAtScene < 1) c.Problem(n, w + " MaxEnemyCountAtScene must be at least 1");
            if (l.StartSpawnDelay < 0) c.Problem(n, w + " StartSpawnDelay is negative");
            if (l.HealthMultiplier < 0 || l.ArmorMultiplier < 0 || l.DamageMultiplier < 0 || l.PenetrationMultiplier < 0)
                c.Problem(n, w + " has a negative multiplier");
            if (l.StarRewards.size() != 3)
                c.Problem(n, w + " has " + std::to_string(l.StarRewards.size()) + " StarRewards; each of the 3 stars needs one");
            const int s1 = l.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT, s2 = l.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT,
                      s3 = l.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT;
            if (!(0 <= s1 && s1 <= s2 && s2 <= s3 && s3 <= 100))
                c.Problem(n, w + " star thresholds " + std::to_string(s1) + "/" + std::to_string(s2) + "/" +
                                 std::to_string(s3) + " must rise within 0..100");
            for (size_t k = 0; k < l.Rewards.size(); ++k)
                if (l.Rewards[k].Count <= 0) c.Problem(n, w + " " + At("Rewards", k) + " Count must be above 0");
            CheckChanceState(c, n, w + " HelmetChance", l.HelmetChance);
            CheckChanceState(c, n, w + " BodyChance", l.BodyChance);
            CheckChanceState(c, n, w + " LegsChance", l.LegsChance);
            CheckChanceState(c, n, w + " BootsChance", l.BootsChance);
            if (l.HelmetChance != 0 && l.AvailableHelmets.empty()) c.Problem(n, w + " may give helmets but lists none");
            if ((l.BodyChance != 0 || l.LegsChance != 0 || l.BootsChance != 0) && l.AvailableSets.empty())
                c.Problem(n, w + " may dress enemies but lists no AvailableSets");
            CheckHelmetList(c, a, n, w + " AvailableHelmets", l.AvailableHelmets);
            if (li < world.Levels.size() && world.Levels[li].Type == CampaignType::Boss && a.Enemies) {
                bool hasBoss = std::any_of(l.EnemiesList.begin(), l.EnemiesList.end(), [&](EnemyName e) {
                    const auto* d = a.Enemies->FindEnemy(e);
                    return d && d->HazardType == HazardType::Boss;
                });
                if (!hasBoss) c.Problem(n, w + " is a boss level without a boss");
            }
        }
    }
    // The map shows ten levels per backdrop tile and scrolls over as many tiles as there are backdrops.
    if (cfg.Backgrounds.size() * 10 < mostLevels)
        c.Problem(n, std::to_string(cfg.Backgrounds.size()) + " Backgrounds show only " +
                         std::to_string(cfg.Backgrounds.size() * 10) + " of " + std::to_string(mostLevels) + " levels on the map");
}

void CheckPvP(Checker& c, const Assets& a, const std::vector<std::string>& nicknames) {
    if (!a.PvP) return;
    const auto& cfg = *a.PvP;
    const std::string n = "PvPConfig";
    if (cfg.LeagueRanges.empty()) c.Problem(n, "LeagueRanges is empty");
    if (cfg.PlayersCountInLeague < 1) c.Problem(n, "PlayersCountInLeague must be at least 1");
    if (cfg.PlayersIcons.empty()) c.Problem(n, "PlayersIcons is empty; index 0 is the portrait without helmet");
    for (size_t i = 0; i < cfg.LeagueRanges.size(); ++i) {
        const auto& r = cfg.LeagueRanges[i];
        const std::string w = At("LeagueRanges", i);
        if (r.RangeId != static_cast<int>(i))
            c.Problem(n, w + " has RangeId " + std::to_string(r.RangeId) + "; leagues find their band by position, so it must be " +
                             std::to_string(i));
        if (!(r.Rating.x < r.Rating.y)) c.Problem(n, w + " Rating must go from a lower to a higher value");
        if (i > 0 && r.Rating.x != cfg.LeagueRanges[i - 1].Rating.y)
            c.Problem(n, w + " Rating starts at " + Str(r.Rating.x) + " but the band before ends at " +
                             Str(cfg.LeagueRanges[i - 1].Rating.y));
        // League tables spread the computer players over slices of the band; each slice needs room for a rating.
        if (cfg.PlayersCountInLeague > 0 &&
            TruncToInt((r.Rating.y - r.Rating.x) / static_cast<float>(cfg.PlayersCountInLeague)) < 3)
            c.Problem(n, w + " Rating band is too narrow for " + std::to_string(cfg.PlayersCountInLeague) + " computer players");
        CheckChanceState(c, n, w + " Helmets", r.Helmets);
        CheckChanceState(c, n, w + " Body", r.Body);
        CheckChanceState(c, n, w + " Legs", r.Legs);
        CheckChanceState(c, n, w + " Boots", r.Boots);
        if (r.Helmets != 0 && r.AvailableHelmets.empty()) c.Problem(n, w + " may give helmets but lists none");
        if (r.Body != 0 && r.AvailableBody.empty()) c.Problem(n, w + " may dress the body but AvailableBody is empty");
        if (r.Legs != 0 && r.AvailableLegs.empty()) c.Problem(n, w + " may dress the legs but AvailableLegs is empty");
        if (r.Boots != 0 && r.AvailableBoots.empty()) c.Problem(n, w + " may dress the boots but AvailableBoots is empty");
        if (r.Helmets == 2 && cfg.PlayersIcons.size() < 2)
            c.Problem(n, w + " gives every computer player a helmet portrait but PlayersIcons has only one entry");
        CheckHelmetList(c, a, n, w + " AvailableHelmets", r.AvailableHelmets);
        CheckRange(c, n, w + " HealthRange", r.HealthRange, true);
        CheckRange(c, n, w + " ArmorRange", r.ArmorRange, false);
        CheckRange(c, n, w + " DamageRange", r.DamageRange, true);
        CheckRange(c, n, w + " PenetratingPowerModifierRange", r.PenetratingPowerModifierRange, true);
        CheckRange(c, n, w + " AttackSpeedRange", r.AttackSpeedRange, true);
        if (r.LevelCoef < 0) c.Problem(n, w + " LevelCoef is negative: a defeat would raise the rating");
        CheckPercent(c, n, w + " HeadAccuracyChance", r.HeadAccuracyChance);
        CheckPercent(c, n, w + " BodyAccuracyChance", r.BodyAccuracyChance);
        if (r.AvailableWeapons.empty()) c.Problem(n, w + " AvailableWeapons is empty");
        for (size_t k = 0; k < r.AvailableWeapons.size(); ++k)
            CheckWeaponList(c, a, n, w + " " + At("AvailableWeapons", k), r.AvailableWeapons[k].Weapons);
        for (size_t k = 0; k < r.Rewards.size(); ++k) {
            const auto& reward = r.Rewards[k];
            if (reward.Type != RewardType::Gold && reward.Type != RewardType::Jewels && reward.Type != RewardType::Honor)
                c.Problem(n, w + " " + At("Rewards", k) + " is " + N(reward.Type) + "; a PvP win pays only gold, jewels and honour");
            if (reward.Count <= 0) c.Problem(n, w + " " + At("Rewards", k) + " Count must be above 0");
        }
    }
    if (!cfg.LeagueRanges.empty()) {
        const float r = static_cast<float>(cfg.DefaultPVPRating);
        if (r < cfg.LeagueRanges.front().Rating.x || r >= cfg.LeagueRanges.back().Rating.y)
            c.Problem(n, "DefaultPVPRating " + std::to_string(cfg.DefaultPVPRating) + " lies outside every league");
    }
    for (size_t i = 0; i < cfg.PlayersIcons.size(); ++i) c.Sprite(cfg.PlayersIcons[i], n + " " + At("PlayersIcons", i));
    for (size_t i = 0; i < cfg.PvPIconsHelmets.size(); ++i) {
        const auto& icon = cfg.PvPIconsHelmets[i];
        if (icon.IconId < 0 || icon.IconId >= static_cast<int>(cfg.PlayersIcons.size()))
            c.Problem(n, At("PvPIconsHelmets", i) + " IconId " + std::to_string(icon.IconId) + " has no portrait");
    }
    CheckHelmetList(c, a, n, "PvPIconsHelmets", [&] {
        std::vector<ArmorName> helmets;
        for (const auto& icon : cfg.PvPIconsHelmets) helmets.push_back(icon.HelmetName);
        return helmets;
    }());
    // The player's own row shows the portrait of the helmet worn, so every helmet needs one.
    if (a.Armor)
        for (const auto& d : a.Armor->ArmorDatas)
            if (d.Type == ArmorType::Helmet && !cfg.PvPIconsByHelmets.count(d.ArmorName))
                c.Problem(n, "PvPIconsHelmets has no portrait for " + N(d.ArmorName));
    std::set<std::string> distinct;
    for (const auto& name : nicknames)
        if (!name.empty()) distinct.insert(name);
    if (static_cast<int>(distinct.size()) < std::max(1, cfg.PlayersCountInLeague))
        c.Problem(std::string(PlayersNicknamesAsset), "has " + std::to_string(distinct.size()) +
                                                          " distinct names; a league needs " +
                                                          std::to_string(cfg.PlayersCountInLeague));
}

void CheckTwoPlayers(Checker& c, const Assets& a) {
    if (!a.TwoPlayers) return;
    const auto& cfg = *a.TwoPlayers;
    const std::string n = "TwoPlayersScenariosConfig";
    CheckCoverage<TwoPlayerScenarioName>(c, n, "Scenarios", cfg.Scenarios,
                                         [](const TwoPlayersModeScenario& s) { return s.Name; }, false);
    for (TwoPlayerScenarioName name : EnumValues<TwoPlayerScenarioName>())
        if (name != TwoPlayerScenarioName::None && !cfg.FindScenario(name))
            c.Problem(n, "Scenarios has no entry for " + N(name));
    for (size_t i = 0; i < cfg.Scenarios.size(); ++i) {
        const auto& s = cfg.Scenarios[i];
        const std::string w = At("Scenarios", i) + " (" + N(s.Name) + ")";
        if (s.Name == TwoPlayerScenarioName::None) c.Problem(n, w + " uses the name None, which the menu never picks");
        if (s.Healths <= 0) c.Problem(n, w + " Healths must be above 0");
        if (s.Armor < 0) c.Problem(n, w + " Armor must not be negative");
        if (s.Lives < 1) c.Problem(n, w + " Lives must be at least 1");
        if (s.DamageMultiplier < 0 || s.PenetrationPowerMultiplier < 0) c.Problem(n, w + " has a negative multiplier");
        CheckWeaponList(c, a, n, w + " AvailableWeapons", s.AvailableWeapons);
        c.Sprite(s.Icon, n + " " + w + ".Icon");
        c.Text(s.LocalizationID, n + " " + w + ".LocalizationID", 2420, 2449);
    }
}

void CheckChests(Checker& c, const Assets& a) {
    if (!a.Chests) return;
    const auto& cfg = *a.Chests;
    const std::string n = "ChestsConfig";
    CheckCoverage<ChestItem>(c, n, "ChestDatas", cfg.ChestDatas, [](const ChestData& d) { return d.ItemType; });
    for (size_t i = 0; i < cfg.ChestDatas.size(); ++i) {
        const auto& d = cfg.ChestDatas[i];
        const std::string w = At("ChestDatas", i) + " (" + N(d.ItemType) + ")";
        // Battles and videos put gold and diamond chests into the stock, which only a free-giving type can open.
        if ((d.ItemType == ChestItem::GoldChest || d.ItemType == ChestItem::DiamondChest) && !d.CanBeGivenForFree)
            c.Problem(n, w + " must have CanBeGivenForFree: rewards put it into the stock");
        if (d.CanBeGivenForFree && d.SecondsForFreeGive <= 0) c.Problem(n, w + " gives itself free but SecondsForFreeGive is not above 0");
        if (d.JewelsCost <= 0 || d.JewelsCostX1 <= 0 || d.JewelsCostX2 <= 0) c.Problem(n, w + " prices must be above 0");
        if (d.DropsAvailable.empty()) c.Problem(n, w + " DropsAvailable is empty");
        for (size_t k = 0; k < d.DropsAvailable.size(); ++k) {
            const auto& drop = d.DropsAvailable[k];
            const std::string dw = w + " " + At("DropsAvailable", k);
            if (drop.Chance <= 0) c.Problem(n, dw + " Chance must be above 0");
            if (drop.Armors.empty()) c.Problem(n, dw + " Armors is empty");
            if (a.Armor)
                for (ArmorName name : drop.Armors)
                    if (!a.Armor->FindArmor(name)) c.Problem(n, dw + " names " + N(name) + ", which ArmorConfig does not have");
        }
        float rankTotal = 0;
        for (const auto& r : d.RanksByChance) {
            if (r.Chance < 0) c.Problem(n, w + " RanksByChance has a negative Chance");
            rankTotal += r.Chance;
        }
        if (rankTotal <= 0) c.Problem(n, w + " RanksByChance has no weight");
        c.Sprite(d.ClosedSprite, n + " " + w + ".ClosedSprite");
        c.Sprite(d.OpenedSprite, n + " " + w + ".OpenedSprite");
        c.Text(d.LocalizationNameId, n + " " + w + ".LocalizationNameId", 2460, 2479);
        c.Text(d.LocalizationDescriptionId, n + " " + w + ".LocalizationDescriptionId", 2460, 2479);
        c.Text(d.LocalizationAdditionalDescriptionId, n + " " + w + ".LocalizationAdditionalDescriptionId", 2460, 2479);
    }
}

void CheckShop(Checker& c, const Assets& a) {
    if (!a.Shop) return;
    const auto& cfg = *a.Shop;
    const std::string n = "ShopConfig";
    CheckCoverage<GoldShopPurchases>(c, n, "Items", cfg.Items, [](const GoldShopItemModel& i) { return i.Key; });
    for (size_t i = 0; i < cfg.Items.size(); ++i) {
        const auto& item = cfg.Items[i];
        const std::string w = At("Items", i) + " (" + N(item.Key) + ")";
        if (item.Count <= 0) c.Problem(n, w + " Count must be above 0");
        if (item.Key != GoldShopPurchases::gold_shop_video_ads_item && item.JewelsCost <= 0)
            c.Problem(n, w + " JewelsCost must be above 0: gold must not be free");
        c.Sprite(item.Icon, n + " " + w + ".Icon");
        c.Text(item.LocalizationID, n + " " + w + ".LocalizationID", 2480, 2499);
    }
    auto checkDonate = [&](const char* list, const std::vector<DonateShopItemModel>& items, bool sets) {
        CheckCoverage<PurchasesList>(c, n, list, items, [](const DonateShopItemModel& d) { return d.Key; }, false);
        std::set<PurchasesList> keys;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& d = items[i];
            keys.insert(d.Key);
            const std::string w = At(list, i) + " (" + N(d.Key) + ")";
            const bool isSet = N(d.Key).rfind("zelvansset", 0) == 0;
            if (isSet != sets) c.Problem(n, w + (sets ? " is a jewel pack among the sets" : " is a set among the jewel packs"));
            if (d.JewelsCount <= 0 && d.GoldCount <= 0 && d.HonorCount <= 0 && d.Armors.empty())
                c.Problem(n, w + " grants nothing");
            if (!sets && d.JewelsCount <= 0) c.Problem(n, w + " is a jewel pack without jewels");
            for (size_t k = 0; k < d.Armors.size(); ++k) {
                const auto& r = d.Armors[k];
                const auto* data = a.Armor ? a.Armor->FindArmor(r.Name) : nullptr;
                if (a.Armor && !data) c.Problem(n, w + " " + At("Armors", k) + " names " + N(r.Name) + ", which ArmorConfig does not have");
                if (data && data->Type != r.Type)
                    c.Problem(n, w + " " + At("Armors", k) + " says " + N(r.Name) + " is " + N(r.Type) + " but it is " + N(data->Type));
            }
            c.Sprite(d.Icon, n + " " + w + ".Icon");
            c.Text(d.LocalizationID, n + " " + w + ".LocalizationID", 2500, 2549);
        }
        for (PurchasesList p : EnumValues<PurchasesList>()) {
            const bool isSet = N(p).rfind("zelvansset", 0) == 0;
            if (isSet == sets && !keys.count(p)) c.Problem(n, std::string(list) + " has no entry for " + N(p));
        }
    };
    checkDonate("DonateItems", cfg.DonateItems, true);
    checkDonate("DonateItemsMini", cfg.DonateItemsMini, false);
}

void CheckAudio(Checker& c, const Assets& a) {
    if (!a.Audio) return;
    for (const auto& clip : a.Audio->AllClips()) c.Sound(clip.Clip, "AudioConfig " + clip.Field);
}

}  // namespace

int ValidateAssets(std::ostream& out) {
    Checker c(out);
    Assets a;
    // The start-up's order; Load() is called on the configs that have one, as the start-up does.
    a.Scenes = c.Load<ScenesConfig>("ScenesConfig");
    a.Player = c.Load<PlayerConfig>("PlayerConfig");
    a.Weapons = c.Load<ThrowObjectsConfig>("ThrowObjectsConfig");
    a.Enemies = c.Load<EnemyConfig>("EnemyConfig");
    a.Armor = c.Load<ArmorConfig>("ArmorConfig");
    a.Spells = c.Load<SpellsConfig>("SpellsConfig");
    a.Infinity = c.Load<InfinityModeConfig>("InfinityModeConfig");
    a.Campaign = c.Load<CampaignConfig>("CampaignConfig");
    a.Chests = c.Load<ChestsConfig>("ChestsConfig");
    a.PvP = c.Load<PvPConfig>("PvPConfig");
    a.Audio = c.Load<AudioConfig>("AudioConfig");
    a.Shop = c.Load<ShopConfig>("ShopConfig");
    a.TwoPlayers = c.Load<TwoPlayersScenariosConfig>("TwoPlayersScenariosConfig");

    std::vector<std::string> nicknames;
    {
        std::vector<std::string> lines;
        int listener = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
        nicknames = LoadPlayersNicknames();
        engine::Log::RemoveListener(listener);
        for (const auto& line : lines) c.Problem(std::string(PlayersNicknamesAsset), line);
    }

    CheckScenes(c, a);
    CheckPlayer(c, a);
    CheckWeapons(c, a);
    CheckEnemies(c, a);
    CheckArmor(c, a);
    CheckSpells(c, a);
    CheckInfinity(c, a);
    CheckCampaign(c, a);
    CheckChests(c, a);
    CheckPvP(c, a, nicknames);
    CheckAudio(c, a);
    CheckShop(c, a);
    CheckTwoPlayers(c, a);
    c.CheckReferences();

    if (c.Count() == 0) {
        out << "validate-assets: all assets are consistent\n";
        return 0;
    }
    out << "validate-assets: " << c.Count() << (c.Count() == 1 ? " problem" : " problems") << "\n";
    return 1;
}

/*
 * Loads the game's configs and checks that their records make sense alone and agree with each
 * other. ValidateAssets fills an Assets bundle through Checker::Load, which also notes the
 * sprites, templates, sounds and text ids that the fields name. The Check functions then go
 * through one config each, looking into the others where records refer to them.
 * Checker::CheckReferences has to come after them, because it tests the collected names against
 * the files on disk and CheckArmor still adds sprites. A config that failed to load stays null,
 * and the checks that need it are skipped.
 */
#include "game/config/AssetValidator.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldTable.h"
#include "engine/log/Log.h"
#include "game/combat/CharacterCategory.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/AssetFileChecks.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigMath.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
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

// Streams the number instead of using std::to_string, so 0.5 prints as "0.5" and not as
// "0.500000".
std::string Str(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

template <NamedEnum E>
std::string N(E value) {
    // A value without a name prints as its number, so a message can still point at an out-of-range
    // value read from an asset.
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// A field's name as its record declares it: checks speak of fields by these names.
template <class T, class M>
std::string Name(M T::*member) {
    return std::string(engine::NameOf(member));
}

// Builds the position used in messages: At("ArmorDatas", 3) gives "ArmorDatas[3]", counted from 0
// as in the asset.
std::string At(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// Collects the problems, and every asset reference on the way, to check them at the end.
class Checker {
public:
    explicit Checker(std::ostream& out) : _out(out) {}

    void Problem(const std::string& asset, const std::string& text) {
        _out << asset << ": " << text << "\n";
        ++_count;
    }
    int Count() const { return _count; }

    // Lets a check add a sprite whose name is derived and stands in no field. The user text must
    // begin with the asset's name and a space, since AssetOf cuts it there.
    void Sprite(const std::string& name, const std::string& user) { Use(_sprites, name, user); }

    // Loads a config as the start-up does, counting every warning or error the
    // reader logs as a problem of that asset, and takes in every asset its fields name.
    template <class T>
    std::unique_ptr<T> Load() {
        // Returns null when the asset cannot be loaded, after reporting it. Callers keep the null,
        // and each check tests for it before reading.
        const std::string name = T::AssetClass;
        std::unique_ptr<T> config;
        Logged(name, [&] {
            config = LoadConfigAsset<T>(name);
            // Calls the config's own Load() where its type has one; the test is made at compile
            // time, so configs without it need no empty method. It runs inside Logged, so its
            // warnings count as well.
            if constexpr (requires(T& t) { t.Load(); })
                if (config) config->Load();
        });
        if (!config) {
            Problem(name, "cannot be loaded, so nothing that depends on it can be checked");
            return config;
        }
        // The field table walks the finished config and lists its asset references. Each is kept
        // with a user text such as "ArmorConfig ArmorDatas[3].Icon", which later tells where the
        // name came from.
        std::vector<engine::AssetReference> references;
        engine::FieldTable<T>::Get().Collect(*config, "", references);
        for (const auto& r : references) Refer(r, name + " " + r.path);
        return config;
    }

    // Runs `step`, counting what it logs at Warning or above as problems of `asset`.
    template <class Step>
    void Logged(const std::string& asset, Step&& step) {
        // The messages are gathered first and reported after the listener is removed. The listener
        // refers to this local list, so it must not stay registered once the function returns.
        std::vector<std::string> lines;
        int listener = engine::Log::AddListener([&lines](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
        step();
        engine::Log::RemoveListener(listener);
        for (const auto& line : lines) Problem(asset, line);
    }

    // Call this after all loads and record checks, since it sees just what has been collected by
    // then.
    void CheckReferences() {
        // Templates first: the sprites they draw join the sprite check.
        for (const auto& [name, user] : std::map<std::string, std::string>(_templates)) CheckTemplate(name, user);
        // A sprite may be an SVG or a PNG; it is missing only when neither file exists.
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
        // The first user of a name is kept and later ones are dropped, so a sprite missing from
        // ten records gives one problem, reported under the record that named it first.
        refs.try_emplace(name, user);
    }

    // Sorts a reference into the collection for its kind. Texts are keyed by their number and the
    // other kinds by name; a reference of kind None needs no file and is dropped.
    void Refer(const engine::AssetReference& r, const std::string& user) {
        switch (r.kind) {
            case engine::AssetRef::Sprite: Use(_sprites, r.name, user); break;
            case engine::AssetRef::Template: Use(_templates, r.name, user); break;
            case engine::AssetRef::Sound: Use(_sounds, r.name, user); break;
            case engine::AssetRef::TextId: _texts.try_emplace(r.id, user); break;
            case engine::AssetRef::None: break;
        }
    }

    // "ArmorConfig ArmorDatas[3].Icon" -> "ArmorConfig"
    static std::string AssetOf(const std::string& user) { return user.substr(0, user.find(' ')); }

    // Checks that the template exists, parses and is an object with a "name", then collects the
    // sprites in its tree. Existence is tested before reading, so a missing file takes the same
    // path as one that gives no text.
    void CheckTemplate(const std::string& name, const std::string& user) {
        auto text = engine::AssetStore::Exists("templates/" + name, ".json")
                        ? engine::AssetStore::ReadText("templates/" + name, ".json")
                        : std::nullopt;
        if (!text) {
            Problem(AssetOf(user), "template '" + name + "' (" + user + ") is missing under templates/");
            return;
        }
        // With exceptions turned off, the parser returns a discarded value for malformed text,
        // which the next test catches together with a wrong root type.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("name")) {
            Problem(AssetOf(user), "template '" + name + "' (" + user + ") is not a template object with a \"name\"");
            return;
        }
        CollectTemplateSprites(json, "templates/" + name, AssetOf(user));
    }

    // Walks the template depth first: the string "sprite" of each component, then the same for
    // each child. Nodes of another shape are passed over without a problem. The config that named
    // the template stays at the front of the user text, so a missing sprite is reported under that
    // config.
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
        // Without any text reference there is nothing to look up, so no translation has to exist
        // either.
        if (_texts.empty()) return;
        // The merged translation wins once it exists; until then the catalogue stands in for it.
        std::string source = engine::AssetStore::Exists("Translations/en", ".json") ? "Translations/en"
                                                                                     : "Translations/catalogue_en";
        // Gathers the ids the chosen source offers. Keys are strings in the JSON and are turned
        // into numbers here, because the configs refer to texts by number.
        std::set<int> known;
        auto json = engine::AssetStore::LoadJson(source);
        if (json && json->is_object() && json->contains("items") && (*json)["items"].is_array()) {
            for (const auto& item : (*json)["items"]) {
                if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) continue;
                // std::stoi throws when a key does not start with a number or exceeds an int.
                // Catching it per item reports that key and lets the remaining ones be read.
                try {
                    known.insert(std::stoi(item["key"].get<std::string>()));
                } catch (const std::exception&) {
                    Problem(source, "text key " + item["key"].dump() + " is not a number");
                }
            }
        } else {
            // Stops here when the source is unreadable; otherwise each id in use would be reported
            // as missing as well.
            Problem(source, "cannot be read as {\"items\": [{\"key\": ..., \"value\": ...}]}");
            return;
        }
        for (const auto& [id, user] : _texts)
            if (!known.count(id))
                Problem(AssetOf(user), "text id " + std::to_string(id) + " (" + user + ") is missing from " + source + ".json");
    }

    std::ostream& _out;
    int _count = 0;
    // Each maps a referenced name to the first place that uses it. Being ordered maps, they also
    // give the report a stable order.
    std::map<std::string, std::string> _sprites, _templates, _sounds;
    std::map<int, std::string> _texts;
};

// The loaded configs, owned here for the length of the run. A null member means that its asset
// failed to load and has been reported, so checks must test a member before using it, including
// members they consult for cross-references.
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

// Gives the folder name of an armor set, its enumeration name in lower case. The cast to unsigned
// char is needed because std::tolower is undefined for negative values other than EOF.
std::string SetFolder(ArmorSetName set) {
    std::string folder(EnumName(set));
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder;
}

// Checks that a list keyed by an enumeration has every member once.
template <NamedEnum E, class List, class Key>
void CheckCoverage(Checker& c, const std::string& asset, const std::string& listName, const List& list, Key key,
                   bool everyMember = true) {
    // Remembers where each key was first seen. For the keys A, B, A the third entry is reported as
    // "list[2] repeats A of list[0]"; a further A would also point back to list[0], because
    // try_emplace leaves the first index in place.
    std::map<E, size_t> first;
    for (size_t i = 0; i < list.size(); ++i) {
        E k = key(list[i]);
        auto [it, added] = first.try_emplace(k, i);
        if (!added)
            c.Problem(asset, At(listName, i) + " repeats " + N(k) + " of " + At(listName, it->second) +
                                 "; only one of them is used");
    }
    // Lists that may rightly leave members out pass false and get just the check for repeats.
    if (!everyMember) return;
    for (E member : EnumValues<E>())
        if (!first.count(member)) c.Problem(asset, listName + " has no entry for " + N(member));
}

// False also when ArmorConfig did not load or lacks the name, so a caller that wants to tell these
// cases apart must look the armor up first, as CheckHelmetList does.
bool IsHelmet(const Assets& a, ArmorName name) {
    const auto* data = a.Armor ? a.Armor->FindArmor(name) : nullptr;
    return data && data->Type == ArmorType::Helmet;
}

void CheckHelmetList(Checker& c, const Assets& a, const std::string& asset, const std::string& where,
                     const std::vector<ArmorName>& helmets) {
    // Without ArmorConfig each name would look unknown, so the list is left unchecked; the failed
    // load is already a problem.
    if (!a.Armor) return;
    for (ArmorName h : helmets) {
        if (!a.Armor->FindArmor(h))
            c.Problem(asset, where + " names " + N(h) + ", which ArmorConfig does not have");
        else if (!IsHelmet(a, h))
            c.Problem(asset, where + " names " + N(h) + ", which is not a helmet");
    }
}

// Reports names the weapon catalogue does not have. The where text is the caller's path to the
// list, so one function serves both the leagues and the two-player scenarios.
void CheckWeaponList(Checker& c, const Assets& a, const std::string& asset, const std::string& where,
                     const std::vector<ThrowObjectName>& weapons) {
    if (!a.Weapons) return;
    for (ThrowObjectName w : weapons)
        if (!a.Weapons->ThrowObjectsByName.count(w))
            c.Problem(asset, where + " names " + N(w) + ", which ThrowObjectsConfig does not have");
}

// Weapons and spells share the unlock rule: a campaign unlock must name a real level.
void CheckUnlock(Checker& c, const Assets& a, const std::string& asset, const std::string& where, OpenType type,
                 int worldId, int count) {
    // Other kinds of unlock do not refer to the campaign, so their world id and count are not
    // looked at.
    if (type != OpenType::CampaignLevels || !a.Campaign) return;
    // The count is a level index from 0 here: in a world of 10 levels, 9 is the last that passes
    // and 10 is reported. The size is cast to int so that the comparison is between signed values.
    const auto* world = a.Campaign->FindWorld(worldId);
    if (!world)
        c.Problem(asset, where + " unlocks in campaign world " + std::to_string(worldId) + ", which does not exist");
    else if (count >= static_cast<int>(world->CampaignGameLevels.size()))
        c.Problem(asset, where + " unlocks at level index " + std::to_string(count) + " of world " +
                             std::to_string(worldId) + ", which has " +
                             std::to_string(world->CampaignGameLevels.size()) + " levels");
}

// Checks that enemy positions, background colors, languages and fonts each cover their
// enumeration, then that each language's font type can be found.
void CheckScenes(Checker& c, const Assets& a) {
    if (!a.Scenes) return;
    const auto& s = *a.Scenes;
    const std::string n = ScenesConfig::AssetClass;
    CheckCoverage<EnemyPositionName>(c, n, Name(&ScenesConfig::EnemyPositionsData), s.EnemyPositionsData,
                                     [](const EnemyPosition& p) { return p.Name; });
    // A position of all zeros is what an unfilled record would hold. Melee is exempt, so its
    // position may stay at zero.
    for (const auto& [name, pos] : s.EnemyPositionsByName)
        if (name != EnemyPositionName::Melee && pos.Position == Vector3{})
            c.Problem(n, "enemy position " + N(name) + " is (0, 0, 0), which the spawner treats as unusable");
    CheckCoverage<BackgroundColor>(c, n, Name(&ScenesConfig::BackgroundColorInfo), s.BackgroundColorInfo,
                                   [](const BackgroundColorInfo& b) { return b.BackgroundColorName; });
    const std::string languages = Name(&ScenesConfig::LocalizationItemsData);
    CheckCoverage<Language>(c, n, languages, s.LocalizationItemsData, [](const LocalizationItemInfo& l) { return l.Language; });
    CheckCoverage<LanguageFontType>(c, n, Name(&ScenesConfig::FontInfos), s.FontInfos,
                                    [](const FontInfo& f) { return f.TypeName; });
    // The lookup goes to FontInfo, keyed by font type, while the message names the list FontInfos,
    // which is where the entry has to be added.
    for (size_t i = 0; i < s.LocalizationItemsData.size(); ++i) {
        const auto& l = s.LocalizationItemsData[i];
        if (!s.FontInfo.count(l.LanguageFontType))
            c.Problem(n, At(languages, i) + " uses font type " + N(l.LanguageFontType) + ", which " +
                             Name(&ScenesConfig::FontInfos) + " does not have");
    }
}

// Checks the player's base health, the limits of force and angle, and the experience curve.
void CheckPlayer(Checker& c, const Assets& a) {
    if (!a.Player) return;
    const auto& p = *a.Player;
    const std::string n = PlayerConfig::AssetClass;
    if (p.DefaultPlayerHealth.BaseStat <= 0)
        c.Problem(n, Name(&PlayerConfig::DefaultPlayerHealth) + "." + Name(&UpgradableStat::BaseStat) + " must be above 0");
    // The negated comparison also reports equal limits, which would leave no range to aim in, and
    // NaN, for which every ordered comparison is false.
    if (!(p.ForceMax > p.ForceMin))
        c.Problem(n, Name(&PlayerConfig::ForceMax) + " (" + Str(p.ForceMax) + ") must be above " +
                         Name(&PlayerConfig::ForceMin) + " (" + Str(p.ForceMin) + ")");
    if (!(p.AngleMax > p.AngleMin))
        c.Problem(n, Name(&PlayerConfig::AngleMax) + " (" + Str(p.AngleMax) + ") must be above " +
                         Name(&PlayerConfig::AngleMin) + " (" + Str(p.AngleMin) + ")");
    // The level-up loop subtracts the next level's experience until it runs out; a
    // step of 0 or less (or one past int) would never end it.
    for (int level = 2; level <= 101; ++level) {
        float exp = PowF(p.EXP_LEVEL_MODIFIER, level) * static_cast<float>(p.EXP_START_VALUE);
        int needed = TruncToInt(exp);
        // An INT_MAX result is taken as a value that did not fit an int, and the message says so
        // instead of printing the number.
        if (needed <= 0 || needed == INT_MAX) {
            c.Problem(n, "the experience curve gives " + (needed == INT_MAX ? std::string("more than an int") : std::to_string(needed)) +
                             " for level " + std::to_string(level) + " (" + Name(&PlayerConfig::EXP_START_VALUE) + " " +
                             std::to_string(p.EXP_START_VALUE) + ", " + Name(&PlayerConfig::EXP_LEVEL_MODIFIER) + " " +
                             Str(p.EXP_LEVEL_MODIFIER) + ")");
            // One bad level is enough: the curve comes from two numbers, so the levels after it
            // would mostly repeat the same problem.
            break;
        }
    }
}

// Checks each weapon's damage, rank rows and unlock rule, and that at least one weapon is owned
// from the start.
void CheckWeapons(Checker& c, const Assets& a) {
    if (!a.Weapons) return;
    const auto& cfg = *a.Weapons;
    const std::string n = ThrowObjectsConfig::AssetClass;
    const std::string list = Name(&ThrowObjectsConfig::ThrowObjects);
    CheckCoverage<ThrowObjectName>(c, n, list, cfg.ThrowObjects, [](const ThrowObjectData& d) { return d.Name; });
    bool anyDefault = false;
    for (size_t i = 0; i < cfg.ThrowObjects.size(); ++i) {
        const auto& d = cfg.ThrowObjects[i];
        const std::string w = At(list, i) + " (" + N(d.Name) + ")";
        // Gathered over the whole list, since a single default weapon is enough; the verdict falls
        // after the loop.
        anyDefault = anyDefault || d.IsBuyedByDefault;
        if (d.TotalDamage.BaseStat <= 0)
            c.Problem(n, w + " " + Name(&ThrowObjectData::TotalDamage) + "." + Name(&UpgradableStat::BaseStat) +
                             " must be above 0");
        const std::string ranks = w + " " + Name(&ThrowObjectData::RankData);
        // Each weapon needs a row for every rank. For a missing row WeaponsManager::GetHonorCost
        // falls back to MISSING_HONOR_COST, so the rank would show that placeholder as its price.
        CheckCoverage<Rank>(c, n, ranks, d.RankData, [](const ThrowObjectRankData& r) { return r.Rank; });
        // Compares neighbours in list order, starting at the second row. Costs of 10, 20, 20 pass,
        // since equal is allowed, while 10, 30, 20 is reported at the third row.
        for (size_t k = 1; k < d.RankData.size(); ++k)
            if (d.RankData[k].HonorCost < d.RankData[k - 1].HonorCost)
                c.Problem(n, ranks + " honour costs go down at " + N(d.RankData[k].Rank));
        // A weapon owned from the start is never unlocked, so its unlock fields may hold anything.
        if (!d.IsBuyedByDefault) CheckUnlock(c, a, n, w, d.OpenWeaponType, d.CampaignWorldId, d.CountForComplete);
    }
    if (!anyDefault)
        c.Problem(n, "no weapon " + Name(&ThrowObjectData::IsBuyedByDefault) + ": a new player would have nothing to throw");
}

// Checks enemies against the fields their type relies on, and against the weapon catalogue and the
// melee models. The tests are independent, so one enemy can give several problems.
void CheckEnemies(Checker& c, const Assets& a) {
    if (!a.Enemies) return;
    const auto& cfg = *a.Enemies;
    const std::string n = EnemyConfig::AssetClass;
    const std::string list = Name(&EnemyConfig::EnemyDatas), melee = Name(&EnemyConfig::MeleeWeaponModels);
    CheckCoverage<EnemyName>(c, n, list, cfg.EnemyDatas, [](const EnemyData& e) { return e.Name; });
    // Shields and melee weapons need no entry for every member, so only repeats are looked for. A
    // melee weapon that an enemy does hold is looked up further down.
    CheckCoverage<ShieldName>(c, n, Name(&EnemyConfig::ShieldDatas), cfg.ShieldDatas,
                              [](const ShieldData& s) { return s.Name; }, false);
    CheckCoverage<MeleeWeapon>(c, n, melee, cfg.MeleeWeaponModels, [](const MeleeWeaponModel& m) { return m.Type; }, false);
    for (size_t i = 0; i < cfg.MeleeWeaponModels.size(); ++i)
        if (cfg.MeleeWeaponModels[i].Type == MeleeWeapon::None) c.Problem(n, At(melee, i) + " is for MeleeWeapon None");
    for (size_t i = 0; i < cfg.EnemyDatas.size(); ++i) {
        const auto& e = cfg.EnemyDatas[i];
        const std::string w = At(list, i) + " (" + N(e.Name) + ")";
        // An enemy without a weapon does not attack, so its attack speed may be 0.
        if (e.Type != EnemyType::WithoutWeapon && e.AttackSpeed <= 0)
            c.Problem(n, w + " " + Name(&EnemyData::AttackSpeed) + " must be above 0");
        // A thrower needs at least one weapon, and each has to be in the catalogue. The catalogue
        // part is skipped when ThrowObjectsConfig did not load, but an empty list is reported
        // either way.
        if (e.Type == EnemyType::Range) {
            if (e.AvailableWeapons.empty()) c.Problem(n, w + " throws but has no " + Name(&EnemyData::AvailableWeapons));
            for (const auto& aw : e.AvailableWeapons)
                if (a.Weapons && !a.Weapons->ThrowObjectsByName.count(aw.WeaponName))
                    c.Problem(n, w + " throws " + N(aw.WeaponName) + ", which ThrowObjectsConfig does not have");
        }
        if (e.Type == EnemyType::Melee) {
            if (e.MoveSpeed <= 0) c.Problem(n, w + " walks but " + Name(&EnemyData::MoveSpeed) + " is not above 0");
            if (e.Shield && e.MoveSpeedWithShield <= 0)
                c.Problem(n, w + " carries a shield but " + Name(&EnemyData::MoveSpeedWithShield) + " is not above 0");
            if (e.MeeleeWeapon == MeleeWeapon::None)
                c.Problem(n, w + " fights in melee without a " + Name(&EnemyData::MeeleeWeapon));
        }
        // This holds for enemies of any type: whoever names a melee weapon needs a model for it.
        // None means empty hands and is not looked up.
        if (e.MeeleeWeapon != MeleeWeapon::None && !cfg.FindMeleeWeapon(e.MeeleeWeapon))
            c.Problem(n, w + " holds " + N(e.MeeleeWeapon) + ", which " + melee + " does not have");
    }
    // The PvP opponent always wears the Thrower's body.
    if (!cfg.FindEnemy(EnemyName::Thrower)) c.Problem(n, "there is no Thrower, whose body the PvP opponent uses");
}

// Checks armor pieces, the level caps by rank and the sprites of the sets. It reads files of its
// own nowhere; the body-part sprites are handed to the Checker, which looks for them in
// CheckReferences.
void CheckArmor(Checker& c, const Assets& a) {
    if (!a.Armor) return;
    const auto& cfg = *a.Armor;
    const std::string n = ArmorConfig::AssetClass;
    const std::string list = Name(&ArmorConfig::ArmorDatas), ranks = Name(&ArmorConfig::LevelsByRankList);
    CheckCoverage<ArmorName>(c, n, list, cfg.ArmorDatas, [](const ArmorData& d) { return d.ArmorName; });
    CheckCoverage<Rank>(c, n, ranks, cfg.LevelsByRankList, [](const RankData& r) { return r.Rank; });
    // Ties the first word of an armor's name to the type it should have. The words differ from the
    // type names in one case: AMULET goes with Neck.
    const std::map<std::string, ArmorType> prefixes = {{"HELMET", ArmorType::Helmet}, {"BODY", ArmorType::Body},
                                                       {"LEGS", ArmorType::Legs},     {"BOOTS", ArmorType::Boots},
                                                       {"AMULET", ArmorType::Neck},   {"RING", ArmorType::Ring}};
    std::set<ArmorSetName> sets;
    for (size_t i = 0; i < cfg.ArmorDatas.size(); ++i) {
        const auto& d = cfg.ArmorDatas[i];
        const std::string name = N(d.ArmorName);
        const std::string w = At(list, i) + " (" + name + ")";
        // Takes the part before the first underscore, so a name like HELMET_X is looked up as
        // HELMET; a name without an underscore is looked up whole. A word outside the table says
        // nothing about the type and passes.
        auto prefix = prefixes.find(name.substr(0, name.find('_')));
        if (prefix != prefixes.end() && prefix->second != d.Type)
            c.Problem(n, w + " has " + Name(&ArmorData::Type) + " " + N(d.Type) + " but its name says " + N(prefix->second));
        // Helmets can be broken in battle, so they need health to lose and a template to show when
        // it is gone.
        if (d.Type == ArmorType::Helmet) {
            if (d.DestroyEffect.empty())
                c.Problem(n, w + " is a helmet without a " + Name(&ArmorData::DestroyEffect) + " template");
            if (d.Health.BaseStat <= 0)
                c.Problem(n, w + " is a helmet with no " + Name(&ArmorData::Health) + ": it would break at the first hit");
        }
        // Necklaces and rings are not drawn on the body, so they do not make their set need
        // body-part sprites.
        if (d.Type != ArmorType::Neck && d.Type != ArmorType::Ring) sets.insert(d.SetName);
    }
    // Both caps are compared with the row before. Equal caps pass, and one of the two going down
    // is enough for a problem.
    for (size_t i = 1; i < cfg.LevelsByRankList.size(); ++i) {
        const auto& r = cfg.LevelsByRankList[i];
        const auto& before = cfg.LevelsByRankList[i - 1];
        if (r.LevelsArmor < before.LevelsArmor || r.LevelsWeapon < before.LevelsWeapon)
            c.Problem(n, At(ranks, i) + " (" + N(r.Rank) + ") has a lower level cap than the rank before it");
    }
    // Every set a fighter can be dressed in needs its body-part sprites; the Default set always.
    sets.insert(ArmorSetName::Default);
    // Asks for each body part in each set in use, under characters/<set>/<part> in lower case. A
    // set that occurs only on necklaces or rings is not among them.
    for (ArmorSetName set : sets)
        for (CharacterCategory part : EnumValues<CharacterCategory>()) {
            std::string partName = N(part);
            for (char& ch : partName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            c.Sprite("characters/" + SetFolder(set) + "/" + partName, n + " set " + N(set));
        }
}

// Checks that each spell has an entry, that its level rows are in order and long enough, and that
// its unlock rule names a real level.
void CheckSpells(Checker& c, const Assets& a) {
    if (!a.Spells) return;
    const auto& cfg = *a.Spells;
    const std::string n = SpellsConfig::AssetClass;
    const std::string list = Name(&SpellsConfig::SpellDatas);
    CheckCoverage<SpellName>(c, n, list, cfg.SpellDatas, [](const SpellData& s) { return s.Name; });
    for (size_t i = 0; i < cfg.SpellDatas.size(); ++i) {
        const auto& s = cfg.SpellDatas[i];
        const std::string w = At(list, i) + " (" + N(s.Name) + ")";
        // Battle reads Stats[0] (and Berserk Stats[1]) of the row of the spell's level.
        size_t needed = s.Name == SpellName::Berserk ? 2 : (s.Name == SpellName::HealingTotem || s.Name == SpellName::Strongman) ? 1 : 0;
        // Row k must hold level k + 1, so the first row is level 1. With levels 1, 3, 2 the second
        // and third rows are both reported.
        for (size_t k = 0; k < s.Stats.size(); ++k) {
            const auto& row = s.Stats[k];
            const std::string rw = w + " " + At(Name(&SpellData::Stats), k);
            if (row.Level != static_cast<int>(k) + 1)
                c.Problem(n, rw + " is level " + std::to_string(row.Level) + "; rows must run 1, 2, 3 ... in order");
            if (row.Stats.size() < needed)
                c.Problem(n, rw + " has " + std::to_string(row.Stats.size()) + " " + Name(&SpellStatPerLevel::Stats) + "; " +
                                 N(s.Name) + " reads " + std::to_string(needed));
        }
        // Spells have no flag for being owned from the start, so the unlock rule is checked for
        // each of them.
        CheckUnlock(c, a, n, w, s.OpenType, s.CampaignWorldId, s.CountForComplete);
    }
}

// Checks that bands of enemy counts start at 0 and follow each other without gap or overlap. Both
// ends belong to the band: 0-5 followed by 6-10 passes, while 0-5 followed by 7-10 leaves 6
// uncovered and 0-5 followed by 5-10 covers 5 twice.
void CheckBands(Checker& c, const std::string& n, const std::string& list, const std::vector<std::pair<int, int>>& bands) {
    if (bands.empty()) return;
    if (bands.front().first != 0) c.Problem(n, At(list, 0) + " starts at " + std::to_string(bands.front().first) + ", not 0");
    // The order within a band and the join to the one before are tested apart, so a reversed band
    // can be reported twice, for itself and for its neighbour.
    for (size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].first > bands[i].second) c.Problem(n, At(list, i) + " ends before it starts");
        if (i > 0 && bands[i].first != bands[i - 1].second + 1)
            c.Problem(n, At(list, i) + " starts at " + std::to_string(bands[i].first) + " but the band before ends at " +
                             std::to_string(bands[i - 1].second));
    }
}

// Reduces the three kinds of band to plain pairs of from and to, so CheckBands needs no template.
// The order is kept, because its messages use the index.
template <class Band>
std::vector<std::pair<int, int>> Bounds(const std::vector<Band>& bands) {
    std::vector<std::pair<int, int>> out;
    for (const auto& b : bands) out.emplace_back(b.SpawnedEnemiesFrom, b.SpawnedEnemiesTo);
    return out;
}

// Reports enemies that EnemyConfig does not have. Infinity mode and the campaign share it, each
// passing its own asset name and path.
void CheckEnemyList(Checker& c, const Assets& a, const std::string& n, const std::string& where,
                    const std::vector<EnemyName>& enemies) {
    if (!a.Enemies) return;
    for (EnemyName e : enemies)
        if (!a.Enemies->FindEnemy(e)) c.Problem(n, where + " names " + N(e) + ", which EnemyConfig does not have");
}

// Checks the bands of enemies, helmets and dress, each list on its own: the three need not change
// at the same counts. Then it looks up the enemies and helmets named in them.
void CheckInfinity(Checker& c, const Assets& a) {
    if (!a.Infinity) return;
    const auto& cfg = *a.Infinity;
    const std::string n = InfinityModeConfig::AssetClass;
    const std::string enemies = Name(&InfinityModeConfig::InfinityModeEnemyList),
                      helmets = Name(&InfinityModeConfig::EnemyHelmetsData);
    CheckBands(c, n, enemies, Bounds(cfg.InfinityModeEnemyList));
    CheckBands(c, n, helmets, Bounds(cfg.EnemyHelmetsData));
    CheckBands(c, n, Name(&InfinityModeConfig::EnemyDressData), Bounds(cfg.EnemyDressData));
    for (size_t i = 0; i < cfg.InfinityModeEnemyList.size(); ++i)
        CheckEnemyList(c, a, n, At(enemies, i) + " " + Name(&InfinityModeEnemyList::AvailableEnemies),
                       cfg.InfinityModeEnemyList[i].AvailableEnemies);
    for (size_t i = 0; i < cfg.EnemyHelmetsData.size(); ++i)
        CheckHelmetList(c, a, n, At(helmets, i) + " " + Name(&InfinityModeEnemyHelmets::AvailableHelmets),
                        cfg.EnemyHelmetsData[i].AvailableHelmets);
}

// Checks one campaign level. The path text w comes from CheckCampaign, and boss tells whether the
// entry paired with the level marks it as a boss level.
void CheckCampaignLevel(Checker& c, const Assets& a, const std::string& n, const std::string& w, const GameLevelModel& l,
                        bool boss) {
    using L = GameLevelModel;
    CheckEnemyList(c, a, n, w + " " + Name(&L::EnemiesList), l.EnemiesList);
    if (l.StarRewards.size() != 3)
        c.Problem(n, w + " has " + std::to_string(l.StarRewards.size()) + " " + Name(&L::StarRewards) +
                         "; each of the 3 stars needs one");
    // The three thresholds may be equal but must not fall: 50/70/90 and 50/50/90 pass, 50/40/90 is
    // reported.
    const int s1 = l.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT, s2 = l.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT,
              s3 = l.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT;
    if (!(s1 <= s2 && s2 <= s3))
        c.Problem(n, w + " star thresholds " + std::to_string(s1) + "/" + std::to_string(s2) + "/" + std::to_string(s3) +
                         " must rise from one star to three");
    // A chance other than 0 needs something to choose from. Helmets have a list of their own,
    // while body, legs and boots share the list of sets.
    if (l.HelmetChance != 0 && l.AvailableHelmets.empty())
        c.Problem(n, w + " may give helmets but " + Name(&L::AvailableHelmets) + " is empty");
    if ((l.BodyChance != 0 || l.LegsChance != 0 || l.BootsChance != 0) && l.AvailableSets.empty())
        c.Problem(n, w + " may dress enemies but " + Name(&L::AvailableSets) + " is empty");
    CheckHelmetList(c, a, n, w + " " + Name(&L::AvailableHelmets), l.AvailableHelmets);
    if (boss && a.Enemies) {
        // One boss among the enemies is enough. An enemy unknown to EnemyConfig does not count as
        // one, so a misspelled boss also gives this problem beside the one from CheckEnemyList.
        bool hasBoss = std::any_of(l.EnemiesList.begin(), l.EnemiesList.end(), [&](EnemyName e) {
            const auto* d = a.Enemies->FindEnemy(e);
            return d && d->HazardType == HazardType::Boss;
        });
        if (!hasBoss) c.Problem(n, w + " is a boss level without a boss");
    }
}

// Checks the campaign from the outside in: the number of worlds, the parts of each backdrop, then
// each world with its levels, and last whether the map has room for the longest world.
void CheckCampaign(Checker& c, const Assets& a) {
    if (!a.Campaign) return;
    const auto& cfg = *a.Campaign;
    const std::string n = CampaignConfig::AssetClass;
    if (static_cast<int>(cfg.CampaignWorlds.size()) > CampaignConfig::MaxWorlds)
        c.Problem(n, "has " + std::to_string(cfg.CampaignWorlds.size()) + " worlds; at most " +
                         std::to_string(CampaignConfig::MaxWorlds) +
                         " fit the saved level keys (world 1 level 11 and world 11 level 1 would share one)");
    const std::string backdrops = Name(&CampaignConfig::Backgrounds);
    // A backdrop names its parts by type, and each type must have its data, looked up in the table
    // BackgroundsDataByType.
    for (size_t i = 0; i < cfg.Backgrounds.size(); ++i)
        for (CampaignBackgroundType part : cfg.Backgrounds[i].Parts)
            if (!cfg.BackgroundsDataByType.count(part))
                c.Problem(n, At(backdrops, i) + " uses " + N(part) + ", which " + Name(&CampaignConfig::BackgroundsData) +
                                 " does not have");
    const std::string worlds = Name(&CampaignConfig::CampaignWorlds), levels = Name(&CampaignWorld::CampaignGameLevels);
    // The level count of the longest world; the map check at the end needs just this one, since
    // the shorter worlds then fit as well.
    size_t mostLevels = 0;
    for (size_t wi = 0; wi < cfg.CampaignWorlds.size(); ++wi) {
        const auto& world = cfg.CampaignWorlds[wi];
        const std::string ww = At(worlds, wi);
        // Levels and CampaignGameLevels are parallel lists joined by index. A difference in length
        // is reported once here, and the levels are still checked after it.
        if (world.Levels.size() != world.CampaignGameLevels.size())
            c.Problem(n, ww + " has " + std::to_string(world.Levels.size()) + " " + Name(&CampaignWorld::Levels) + " but " +
                             std::to_string(world.CampaignGameLevels.size()) + " " + levels + "; they must pair up");
        if (!world.IsComingSoon && world.CampaignGameLevels.empty()) c.Problem(n, ww + " is playable but has no levels");
        if (wi == 0 && world.IsComingSoon) c.Problem(n, "the first world is marked coming soon; nothing could be played");
        mostLevels = std::max(mostLevels, world.CampaignGameLevels.size());
        // Runs over the game levels. The type sits in the other list, which may be shorter, so the
        // index is tested before it is read; a level without a partner is treated as no boss
        // level.
        for (size_t li = 0; li < world.CampaignGameLevels.size(); ++li)
            CheckCampaignLevel(c, a, n, ww + "." + At(levels, li), world.CampaignGameLevels[li],
                               li < world.Levels.size() && world.Levels[li].Type == CampaignType::Boss);
    }
    // The map shows ten levels per backdrop tile and scrolls over as many tiles as there are backdrops.
    if (cfg.Backgrounds.size() * 10 < mostLevels)
        c.Problem(n, std::to_string(cfg.Backgrounds.size()) + " " + backdrops + " show only " +
                         std::to_string(cfg.Backgrounds.size() * 10) + " of " + std::to_string(mostLevels) + " levels on the map");
}

// Checks one league band by its position i. It looks back at the band before it, so the caller
// must pass the whole config and not just the band.
void CheckLeague(Checker& c, const Assets& a, const PvPConfig& cfg, size_t i) {
    using L = LeagueRange;
    const std::string n = PvPConfig::AssetClass;
    const auto& r = cfg.LeagueRanges[i];
    const std::string w = At(Name(&PvPConfig::LeagueRanges), i);
    const std::string rating = Name(&L::Rating);
    if (r.RangeId != static_cast<int>(i))
        c.Problem(n, w + " has " + Name(&L::RangeId) + " " + std::to_string(r.RangeId) +
                         "; leagues find their band by position, so it must be " + std::to_string(i));
    // The negated form reports equal ends and NaN as well as reversed ones.
    if (!(r.Rating.x < r.Rating.y)) c.Problem(n, w + " " + rating + " must go from a lower to a higher value");
    // Neighbouring bands share their boundary, unlike the enemy bands of infinity mode: 0-100 must
    // be followed by 100-200, not 101-200. The comparison is exact.
    if (i > 0 && r.Rating.x != cfg.LeagueRanges[i - 1].Rating.y)
        c.Problem(n, w + " " + rating + " starts at " + Str(r.Rating.x) + " but the band before ends at " +
                         Str(cfg.LeagueRanges[i - 1].Rating.y));
    // League tables spread the computer players over slices of the band; each slice needs room for a rating.
    if (cfg.PlayersCountInLeague > 0 &&
        TruncToInt((r.Rating.y - r.Rating.x) / static_cast<float>(cfg.PlayersCountInLeague)) < 3)
        c.Problem(n, w + " " + rating + " band is too narrow for " + std::to_string(cfg.PlayersCountInLeague) +
                         " computer players");
    // A piece with a chance other than 0 needs a list to pick from. The member pointer is there
    // just to name that list in the message; it is auto because the four lists need not have one
    // type.
    auto dressed = [&](int chance, const auto& list, auto member) {
        if (chance != 0 && list.empty()) c.Problem(n, w + " may dress enemies but " + Name(member) + " is empty");
    };
    dressed(r.Helmets, r.AvailableHelmets, &L::AvailableHelmets);
    dressed(r.Body, r.AvailableBody, &L::AvailableBody);
    dressed(r.Legs, r.AvailableLegs, &L::AvailableLegs);
    dressed(r.Boots, r.AvailableBoots, &L::AvailableBoots);
    // At the setting 2 every computer player gets a helmet portrait, which takes at least two
    // entries in PlayersIcons.
    if (r.Helmets == 2 && cfg.PlayersIcons.size() < 2)
        c.Problem(n, w + " gives every computer player a helmet portrait but " + Name(&PvPConfig::PlayersIcons) +
                         " has only one entry");
    CheckHelmetList(c, a, n, w + " " + Name(&L::AvailableHelmets), r.AvailableHelmets);
    // Each entry holds a list of weapons of its own, so the message carries the index of the
    // entry.
    for (size_t k = 0; k < r.AvailableWeapons.size(); ++k)
        CheckWeaponList(c, a, n, w + " " + At(Name(&L::AvailableWeapons), k), r.AvailableWeapons[k].Weapons);
    for (size_t k = 0; k < r.Rewards.size(); ++k) {
        const auto& reward = r.Rewards[k];
        if (reward.Type != RewardType::Gold && reward.Type != RewardType::Jewels && reward.Type != RewardType::Honor)
            c.Problem(n, w + " " + At(Name(&L::Rewards), k) + " is " + N(reward.Type) +
                             "; a PvP win pays only gold, jewels and honour");
    }
}

// Checks the leagues one by one, then what spans them: the starting rating, the helmet portraits
// and the nicknames. The nicknames come in separately because they are not part of the Assets
// bundle.
void CheckPvP(Checker& c, const Assets& a, const std::vector<std::string>& nicknames) {
    if (!a.PvP) return;
    const auto& cfg = *a.PvP;
    const std::string n = PvPConfig::AssetClass;
    for (size_t i = 0; i < cfg.LeagueRanges.size(); ++i) CheckLeague(c, a, cfg, i);
    // The lower end of the first league belongs to it and the upper end of the last does not: with
    // leagues covering 0 to 300, a default rating of 0 passes and 300 is reported. Without leagues
    // there is no front or back to read.
    if (!cfg.LeagueRanges.empty()) {
        const float r = static_cast<float>(cfg.DefaultPVPRating);
        if (r < cfg.LeagueRanges.front().Rating.x || r >= cfg.LeagueRanges.back().Rating.y)
            c.Problem(n, Name(&PvPConfig::DefaultPVPRating) + " " + std::to_string(cfg.DefaultPVPRating) +
                             " lies outside every league");
    }
    const std::string portraits = Name(&PvPConfig::PvPIconsHelmets);
    for (size_t i = 0; i < cfg.PvPIconsHelmets.size(); ++i) {
        const auto& icon = cfg.PvPIconsHelmets[i];
        // Portrait ids are indexes from 0: with 5 portraits, 4 is the highest that passes.
        if (icon.IconId >= static_cast<int>(cfg.PlayersIcons.size()))
            c.Problem(n, At(portraits, i) + " " + Name(&PvPIconIdByHelmet::IconId) + " " + std::to_string(icon.IconId) +
                             " has no portrait");
    }
    // Copies the helmet names out of the portrait records, because CheckHelmetList takes a plain
    // list of names.
    CheckHelmetList(c, a, n, portraits, [&] {
        std::vector<ArmorName> helmets;
        for (const auto& icon : cfg.PvPIconsHelmets) helmets.push_back(icon.HelmetName);
        return helmets;
    }());
    // The player's own row shows the portrait of the helmet worn, so every helmet needs one.
    if (a.Armor)
        for (const auto& d : a.Armor->ArmorDatas)
            if (d.Type == ArmorType::Helmet && !cfg.PvPIconsByHelmets.count(d.ArmorName))
                c.Problem(n, portraits + " has no portrait for " + N(d.ArmorName));
    // Repeated and empty names give a league nothing to tell players apart by, so only distinct,
    // non-empty ones are counted.
    std::set<std::string> distinct;
    for (const auto& name : nicknames)
        if (!name.empty()) distinct.insert(name);
    // At least one name is asked for, even when the config sets the number of players in a league
    // to 0.
    if (static_cast<int>(distinct.size()) < std::max(1, cfg.PlayersCountInLeague))
        c.Problem(std::string(PlayersNicknamesAsset), "has " + std::to_string(distinct.size()) +
                                                          " distinct names; a league needs " +
                                                          std::to_string(cfg.PlayersCountInLeague));
}

// Checks that each scenario occurs once, that it uses known weapons, and that None is not used as
// a name.
void CheckTwoPlayers(Checker& c, const Assets& a) {
    if (!a.TwoPlayers) return;
    const auto& cfg = *a.TwoPlayers;
    const std::string n = TwoPlayersScenariosConfig::AssetClass;
    const std::string list = Name(&TwoPlayersScenariosConfig::Scenarios);
    CheckCoverage<TwoPlayerScenarioName>(c, n, list, cfg.Scenarios, [](const TwoPlayersModeScenario& s) { return s.Name; },
                                         false);
    // Coverage is tested here and not in CheckCoverage, because None is a member of the
    // enumeration that must have no entry.
    for (TwoPlayerScenarioName name : EnumValues<TwoPlayerScenarioName>())
        if (name != TwoPlayerScenarioName::None && !cfg.FindScenario(name))
            c.Problem(n, list + " has no entry for " + N(name));
    for (size_t i = 0; i < cfg.Scenarios.size(); ++i) {
        const auto& s = cfg.Scenarios[i];
        const std::string w = At(list, i) + " (" + N(s.Name) + ")";
        if (s.Name == TwoPlayerScenarioName::None) c.Problem(n, w + " uses the name None, which the menu never picks");
        CheckWeaponList(c, a, n, w + " " + Name(&TwoPlayersModeScenario::AvailableWeapons), s.AvailableWeapons);
    }
}

// Checks that each chest type has an entry, that its free-giving settings fit together, and that
// its drops and rank weights can be used.
void CheckChests(Checker& c, const Assets& a) {
    if (!a.Chests) return;
    const auto& cfg = *a.Chests;
    const std::string n = ChestsConfig::AssetClass;
    const std::string list = Name(&ChestsConfig::ChestDatas);
    CheckCoverage<ChestItem>(c, n, list, cfg.ChestDatas, [](const ChestData& d) { return d.ItemType; });
    for (size_t i = 0; i < cfg.ChestDatas.size(); ++i) {
        const auto& d = cfg.ChestDatas[i];
        const std::string w = At(list, i) + " (" + N(d.ItemType) + ")";
        const std::string free = Name(&ChestData::CanBeGivenForFree);
        // Battles and videos put gold and diamond chests into the stock, which only a free-giving type can open.
        if ((d.ItemType == ChestItem::GoldChest || d.ItemType == ChestItem::DiamondChest) && !d.CanBeGivenForFree)
            c.Problem(n, w + " must have " + free + ": rewards put it into the stock");
        // A chest that is given free needs a waiting time above 0; for the others the field is not
        // looked at.
        if (d.CanBeGivenForFree && d.SecondsForFreeGive <= 0)
            c.Problem(n, w + " gives itself free but " + Name(&ChestData::SecondsForFreeGive) + " is not above 0");
        for (size_t k = 0; k < d.DropsAvailable.size(); ++k) {
            const std::string dw = w + " " + At(Name(&ChestData::DropsAvailable), k);
            if (a.Armor)
                for (ArmorName name : d.DropsAvailable[k].Armors)
                    if (!a.Armor->FindArmor(name)) c.Problem(n, dw + " names " + N(name) + ", which ArmorConfig does not have");
        }
        // The chances are weights and need not add up to 100: 1 and 3 pass. A total of 0, which an
        // empty list also gives, leaves nothing to draw from.
        float rankTotal = 0;
        for (const auto& r : d.RanksByChance) rankTotal += r.Chance;
        if (rankTotal <= 0) c.Problem(n, w + " " + Name(&ChestData::RanksByChance) + " has no weight");
    }
}

// Serves both donate lists; sets tells which of the two kinds belongs in this one. An item of the
// wrong kind is reported and still goes through the other tests.
void CheckDonateItems(Checker& c, const Assets& a, const std::string& list, const std::vector<DonateShopItemModel>& items,
                      bool sets) {
    using D = DonateShopItemModel;
    const std::string n = ShopConfig::AssetClass;
    CheckCoverage<PurchasesList>(c, n, list, items, [](const D& d) { return d.Key; }, false);
    std::set<PurchasesList> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& d = items[i];
        keys.insert(d.Key);
        const std::string w = At(list, i) + " (" + N(d.Key) + ")";
        // Searching backwards from position 0 can match only at the start, so this tests whether
        // the key's name begins with the prefix.
        const bool isSet = N(d.Key).rfind("zelvansset", 0) == 0;
        if (isSet != sets) c.Problem(n, w + (sets ? " is a jewel pack among the sets" : " is a set among the jewel packs"));
        // One currency or one armor piece is enough here; a jewel pack must contain jewels
        // besides, which the next test sees to.
        if (d.JewelsCount <= 0 && d.GoldCount <= 0 && d.HonorCount <= 0 && d.Armors.empty()) c.Problem(n, w + " grants nothing");
        if (!sets && d.JewelsCount <= 0) c.Problem(n, w + " is a jewel pack without jewels");
        for (size_t k = 0; k < d.Armors.size(); ++k) {
            const auto& r = d.Armors[k];
            const std::string aw = w + " " + At(Name(&D::Armors), k);
            // The armor's type is written in the item as well as in ArmorConfig, so the two are
            // compared. An unknown armor is reported once, as there is no type to compare with.
            const auto* data = a.Armor ? a.Armor->FindArmor(r.Name) : nullptr;
            if (a.Armor && !data) c.Problem(n, aw + " names " + N(r.Name) + ", which ArmorConfig does not have");
            if (data && data->Type != r.Type) c.Problem(n, aw + " says " + N(r.Name) + " is " + N(r.Type) + " but it is " + N(data->Type));
        }
    }
    // The keys of one enumeration are split over the two lists, so each call looks for the members
    // of its own kind. That is why CheckCoverage above was told not to ask for every member.
    for (PurchasesList p : EnumValues<PurchasesList>()) {
        const bool isSet = N(p).rfind("zelvansset", 0) == 0;
        if (isSet == sets && !keys.count(p)) c.Problem(n, list + " has no entry for " + N(p));
    }
}

// Checks the gold items here and passes the two donate lists on. The item for watching a video is
// the one that may cost no jewels.
void CheckShop(Checker& c, const Assets& a) {
    if (!a.Shop) return;
    const auto& cfg = *a.Shop;
    const std::string n = ShopConfig::AssetClass;
    const std::string list = Name(&ShopConfig::Items);
    CheckCoverage<GoldShopPurchases>(c, n, list, cfg.Items, [](const GoldShopItemModel& i) { return i.Key; });
    for (size_t i = 0; i < cfg.Items.size(); ++i) {
        const auto& item = cfg.Items[i];
        if (item.Key != GoldShopPurchases::gold_shop_video_ads_item && item.JewelsCost <= 0)
            c.Problem(n, At(list, i) + " (" + N(item.Key) + ") " + Name(&GoldShopItemModel::JewelsCost) +
                             " must be above 0: gold must not be free");
    }
    CheckDonateItems(c, a, Name(&ShopConfig::DonateItems), cfg.DonateItems, true);
    CheckDonateItems(c, a, Name(&ShopConfig::DonateItemsMini), cfg.DonateItemsMini, false);
}

}  // namespace

// Returns 0 when no problem was found and 1 otherwise, not the number of problems, which goes into
// the last line written to out.
int ValidateAssets(std::ostream& out) {
    Checker c(out);
    Assets a;
    // The start-up's order; Load() is called on the configs that have one, as the start-up does.
    a.Scenes = c.Load<ScenesConfig>();
    a.Player = c.Load<PlayerConfig>();
    a.Weapons = c.Load<ThrowObjectsConfig>();
    a.Enemies = c.Load<EnemyConfig>();
    a.Armor = c.Load<ArmorConfig>();
    a.Spells = c.Load<SpellsConfig>();
    a.Infinity = c.Load<InfinityModeConfig>();
    a.Campaign = c.Load<CampaignConfig>();
    a.Chests = c.Load<ChestsConfig>();
    a.PvP = c.Load<PvPConfig>();
    a.Audio = c.Load<AudioConfig>();
    a.Shop = c.Load<ShopConfig>();
    a.TwoPlayers = c.Load<TwoPlayersScenariosConfig>();

    // The nicknames are loaded by a function of their own and not through Load<T>, so it is
    // wrapped in Logged here to have its warnings counted too.
    std::vector<std::string> nicknames;
    c.Logged(std::string(PlayersNicknamesAsset), [&] { nicknames = LoadPlayersNicknames(); });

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
    CheckShop(c, a);
    CheckTwoPlayers(c, a);
    // Comes after the record checks because CheckArmor adds its body-part sprites to the
    // collection; called earlier, it would miss them.
    c.CheckReferences();
    // The file checks keep a count of their own and write to the same stream, so the two counts
    // are added for the verdict.
    const int problems = c.Count() + CheckAssetFiles(out);

    if (problems == 0) {
        out << "validate-assets: all assets are consistent\n";
        return 0;
    }
    out << "validate-assets: " << problems << (problems == 1 ? " problem" : " problems") << "\n";
    return 1;
}

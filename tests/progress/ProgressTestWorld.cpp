#include "ProgressTestWorld.h"

#include <stdexcept>

#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/TimeService.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/Media.h"

#include <atomic>
#include <unistd.h>

namespace progress_test {

Catalogue::Catalogue(std::vector<int> levelsPerWorld) {
    PlayerConfig = std::make_unique<::PlayerConfig>();
    PlayerConfig->DefaultPlayerNickname = "Rookie";
    PlayerConfig->EXP_START_VALUE = 100;
    PlayerConfig->EXP_LEVEL_MODIFIER = 1.15f;

    ThrowObjectsConfig = std::make_unique<::ThrowObjectsConfig>();
    for (ThrowObjectName name : EnumValues<ThrowObjectName>()) {
        ThrowObjectData d;
        d.Name = name;
        d.Icon = std::string("icon_") + std::string(EnumName(name));
        d.IsBuyedByDefault = name == ThrowObjectName::Spear || name == ThrowObjectName::Stone;
        d.DefaultRank = name == ThrowObjectName::Piano ? Rank::Rare : name == ThrowObjectName::Bow ? Rank::Mythic : Rank::Common;
        d.OpenWeaponType = OpenType::PlayerLevel;
        d.CountForComplete = 99;
        switch (name) {
            case ThrowObjectName::Anvil:
                d.OpenWeaponType = OpenType::CampaignLevels;
                d.CampaignWorldId = 0;
                d.CountForComplete = 2;
                break;
            case ThrowObjectName::Piano:
                d.OpenWeaponType = OpenType::PvPWins;
                d.CountForComplete = 3;
                break;
            case ThrowObjectName::Vase:
                d.OpenWeaponType = OpenType::InfinityKills;
                d.CountForComplete = 50;
                break;
            case ThrowObjectName::Fireball: d.CountForComplete = 5; break;
            default: break;
        }
        ThrowObjectsConfig->ThrowObjects.push_back(d);
    }
    ThrowObjectsConfig->Load();

    SpellsConfig = std::make_unique<::SpellsConfig>();
    for (SpellName name : EnumValues<SpellName>()) {
        SpellData d;
        d.Name = name;
        d.Icon = std::string("spell_") + std::string(EnumName(name));
        d.OpenType = OpenType::PlayerLevel;
        d.CountForComplete = name == SpellName::TimeLord ? 3 : 99;
        SpellStatPerLevel row;
        row.Level = 1;
        d.Stats.push_back(row);
        SpellsConfig->SpellDatas.push_back(d);
    }
    SpellsConfig->Load();

    ArmorConfig = std::make_unique<::ArmorConfig>();
    for (ArmorName name : EnumValues<ArmorName>()) {
        ArmorData d;
        d.ArmorName = name;
        d.Icon = std::string("armor_") + std::string(EnumName(name));
        ArmorConfig->ArmorDatas.push_back(d);
    }
    ArmorConfig->Load();

    CampaignConfig = std::make_unique<::CampaignConfig>();
    for (int levels : levelsPerWorld) {
        CampaignWorld w;
        w.Levels.resize(static_cast<size_t>(levels));
        w.CampaignGameLevels.resize(static_cast<size_t>(levels));
        CampaignConfig->CampaignWorlds.push_back(w);
    }
    CampaignConfig->Load();

    PvPConfig = std::make_unique<::PvPConfig>();
    PvPConfig->DefaultPVPRating = 500;
    PvPConfig->PlayersCountInLeague = 9;
    LeagueRange low;
    low.RangeId = 0;
    low.Rating = {0.0f, 1000.0f};
    low.ExpWin = 30;
    low.ExpLose = 10;
    low.GoldForLose = 7;
    low.Rewards = {{40, RewardType::Gold}, {2, RewardType::Jewels}, {1, RewardType::GoldChest},
                   {55, RewardType::Gold}, {5, RewardType::Honor}};
    LeagueRange high;
    high.RangeId = 1;
    high.Rating = {1000.0f, 5000.0f};
    high.ExpWin = 60;
    high.ExpLose = 20;
    high.GoldForLose = 15;
    high.Rewards = {{9, RewardType::Honor}};
    PvPConfig->LeagueRanges = {low, high};
    PvPConfig->Load();

    ScenesConfig = std::make_unique<::ScenesConfig>();
    for (BackgroundColor c : {BackgroundColor::color_1, BackgroundColor::color_2, BackgroundColor::color_3}) {
        BackgroundColorInfo info;
        info.BackgroundColorName = c;
        ScenesConfig->BackgroundColorInfo.push_back(info);
    }
    ScenesConfig->Load();
}

Catalogue::~Catalogue() = default;

void Catalogue::InstallInto(GlobalContext& ctx) const {
    ctx.PlayerConfig = PlayerConfig.get();
    ctx.ThrowObjectsConfig = ThrowObjectsConfig.get();
    ctx.SpellsConfig = SpellsConfig.get();
    ctx.ArmorConfig = ArmorConfig.get();
    ctx.CampaignConfig = CampaignConfig.get();
    ctx.PvPConfig = PvPConfig.get();
    ctx.ScenesConfig = ScenesConfig.get();
}

int CapturingAnalytics::Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name ? 1 : 0;
    return n;
}

const CapturedEvent* CapturingAnalytics::Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

const outside::AnalyticsParams& CapturingAnalytics::ParamsOf(const std::string& name) const {
    const CapturedEvent* e = Last(name);
    if (!e) throw std::runtime_error("no event " + name);
    return e->params;
}

std::vector<std::string> CapturingAnalytics::Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
}

TempDir::TempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

ProgressWorld::ProgressWorld(const std::string& tag, engine::DateTime start, std::vector<int> levelsPerWorld)
    : catalogue(std::move(levelsPerWorld)), clock(start), _dir(tag) {
    _platform.Scene = &_scene;
    _platform.Routines = &_routines;
    _platform.Clock = &_frameClock;
    _platform.ClockSource = &clock;
    _platform.Analytics = &analytics;
    _platform.DataDir = _dir.Path().string();
}

ProgressWorld::~ProgressWorld() { Stop(); }

engine::PreferenceStore& ProgressWorld::Prefs() {
    if (!_prefs) {
        _prefs = engine::PreferenceStore::Open(_dir.Path().string());
        _platform.Prefs = _prefs.get();
    }
    return *_prefs;
}

void ProgressWorld::Start(bool executeLoad) {
    Prefs();
    _scene.Clear();
    _scene.CreateObject("Media")->AddComponent<Media>(&analytics)->Start();
    TimeService* time = _scene.CreateObject("Main")->AddComponent<TimeService>(_routines, _frameClock, clock);
    time->Initialize();

    _ctx = std::make_unique<GlobalContext>();
    GlobalContext& ctx = *_ctx;
    ctx.Platform = &_platform;
    ctx.TimeService = time;
    catalogue.InstallInto(ctx);
    ctx.SaveLoadManager = ctx.Adopt(std::make_unique<SaveLoadManager>(ctx));
    ctx.SaveLoadManager->LoadData();
    ctx.GlobalDataManager = ctx.Adopt(std::make_unique<GlobalDataManager>(ctx));
    ctx.InventoryManager = ctx.Adopt(std::make_unique<InventoryManager>(ctx));
    ctx.ChestsManager = ctx.Adopt(std::make_unique<ChestsManager>(ctx));
    ctx.PvPManager = ctx.Adopt(std::make_unique<PvPManager>(ctx));
    ctx.EnergyManager = ctx.Adopt(std::make_unique<EnergyManager>(ctx));
    if (executeLoad) {
        ctx.SaveLoadManager->ExecuteLoad();
        ctx.SaveLoadManager->ExecuteAfterLoad();
    }
}

void ProgressWorld::Stop() {
    _ctx.reset();
    _scene.Clear();
    _prefs.reset();
    _platform.Prefs = nullptr;
}

void ProgressWorld::Quit() {
    if (_ctx && _ctx->SaveLoadManager) _ctx->SaveLoadManager->SaveAll();
    Stop();
}

void ProgressWorld::Restart() {
    Stop();
    Start();
}

void ProgressWorld::Frames(int count, double seconds) {
    _frameClock.fixedDelta = seconds;  // whole seconds per frame, without the long-frame clamp
    for (int i = 0; i < count; ++i) {
        _frameClock.Advance(seconds);
        clock.Advance(_frameClock.unscaledDeltaTime);
        _routines.Tick(_frameClock);
    }
}

SaveLoadManager& ProgressWorld::Store() { return *_ctx->SaveLoadManager; }
GlobalDataManager& ProgressWorld::Manager() { return *_ctx->GlobalDataManager; }
GlobalDataModel& ProgressWorld::Progress() { return _ctx->GlobalDataManager->Model; }
SettingsDataModel& ProgressWorld::Settings() { return _ctx->GlobalDataManager->SettingsModel; }
InventoryModel& ProgressWorld::Inventory() { return _ctx->InventoryManager->Model; }
EnergyManager& ProgressWorld::Energy() { return *_ctx->EnergyManager; }
ChestsModel& ProgressWorld::Chests() { return _ctx->ChestsManager->Model; }
PvPModel& ProgressWorld::PvP() { return _ctx->PvPManager->Model; }

}  // namespace progress_test

/*
 * Turns battle results into experience and currency, and decides what the player's progress
 * unlocks. Experience passes through one path: CalculateTargetExp works out the new level and
 * remainder, and ApplyGrant writes them to the model; currency is only returned, so the caller has
 * to add it. Unlock checks compare the catalogue rules with an UnlockProgress built from the
 * models, and CheckNewItemsOpen turns the answers into saved flags and events. The managers and
 * configs are looked up in the shared context at each call, so they must be in place there before
 * a method that uses them runs.
 */
#include "game/progress/GlobalDataController.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/GlobalDataModel.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/Ads.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/audio/AudioManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using engine::ClampToInt;
using engine::SaturatingAdd;

float Ratio(int exp, int needed) { return needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0.0f; }

}  // namespace

GlobalDataController::GlobalDataController(GlobalContext& context, GlobalDataModel& model)
    : _globalContext(context), _model(model) {}

int GlobalDataController::GetExpByLevel(int level) const {
    const PlayerConfig& config = *_globalContext.PlayerConfig;
    const float value =
        std::pow(config.EXP_LEVEL_MODIFIER, static_cast<float>(level)) * static_cast<float>(config.EXP_START_VALUE);
    // NaN fails both range comparisons below, so without this test it would reach the cast, where
    // converting it to int is undefined.
    if (std::isnan(value)) return 0;
    // Past the int range the conversion would be undefined: the curve tops out instead.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// Spends the total on one level after another and keeps the remainder. If the next two levels need
// 100 and 150, a total of 260 passes the first (160 left) and the second (10 left), so the level
// rises by two and ResultExp is 10. A negative grant can lower the experience, even below zero,
// but not the level.
ExpAddData GlobalDataController::CalculateTargetExp(int addedExp) const {
    const int oldExp = _model.Exp();
    const int oldLevel = _model.Level();
    int64_t total = static_cast<int64_t>(oldExp) + addedExp;
    int level = oldLevel;
    // A player at the top level (a saved INT_MAX) stays there: the next level does not exist.
    while (level < INT_MAX) {
        const int needed = GetExpByLevel(level + 1);
        if (needed <= 0) {
            // A curve of 0 or less would raise levels forever.
            if (!_loggedBadCurve) {
                _loggedBadCurve = true;
                engine::Log::Error("Zero level calculated: the experience curve gives " + std::to_string(needed) +
                                   " for level " + std::to_string(level + 1) + "; no further levels are granted");
            }
            break;
        }
        // A level is gained only when the total exceeds the need: exactly 100 of 100 stays on the
        // old level with a normalized value of 1.
        if (total <= needed) break;
        level += 1;
        total -= GetExpByLevel(level);
    }
    ExpAddData d;
    d.PreviousLevel = oldLevel;
    d.ResultLevel = level;
    // Needed when the loop ends at the top level or on a bad curve, where a total beyond the int
    // range may be left over.
    d.ResultExp = ClampToInt(total);
    d.AddedExp = addedExp;
    d.PreviousNormalizedExp = Ratio(oldExp, GetExpByLevel(SaturatingAdd(oldLevel, 1)));
    d.ResultNormalizedExp = Ratio(d.ResultExp, GetExpByLevel(SaturatingAdd(level, 1)));
    return d;
}

// Writes Exp before Level, so OnExpChanged is raised while the model still holds the old level.
// Nothing is saved here. A result level of 0 is logged and not written, though the experience
// already is.
ExpAddData GlobalDataController::ApplyGrant(int addedExp) {
    ExpAddData d = CalculateTargetExp(addedExp);
    _model.SetExp(d.ResultExp);
    if (d.ResultLevel != 0) _model.SetLevel(d.ResultLevel);
    else engine::Log::Error("Zero level calculated");
    return d;
}

ExpAddData GlobalDataController::CalculateExpCampaign(int kills, int worldId, int level, int additionalExp) {
    return ApplyGrant(additionalExp);
}

// Adds a bonus of 10 gold per full ten levels, counted at least once and at most ten times: level
// 35 gives 3 x 10 = 30, a level below 20 gives 10, and from level 100 on it stays at 100.
CurrecyAddData GlobalDataController::CalculateCurrencyCampaign(int kills, int worldId, int level,
                                                              int additionalGold) const {
    CurrecyAddData d;
    d.Gold = SaturatingAdd(additionalGold, 10 * std::clamp(level / 10, 1, 10));
    return d;
}

// Each kill is worth 10 on top of a flat 40, so 5 kills grant 90; the early return keeps a run
// without kills from earning the flat part.
ExpAddData GlobalDataController::CalculateExpInfinity(int kills) {
    if (kills <= 0) {
        // No kills, no experience; the model is left alone.
        ExpAddData d;
        d.PreviousLevel = d.ResultLevel = _model.Level();
        d.ResultExp = _model.Exp();
        const int needed = GetExpByLevel(SaturatingAdd(_model.Level(), 1));
        d.PreviousNormalizedExp = d.ResultNormalizedExp = Ratio(_model.Exp(), needed);
        return d;
    }
    return ApplyGrant(ClampToInt(10LL * kills + 40));
}

CurrecyAddData GlobalDataController::CalculateCurrencyInfinity(int kills) const {
    CurrecyAddData d;
    d.Gold = kills <= 0 ? 0 : ClampToInt(2LL * kills + 10);
    return d;
}

const LeagueRange* GlobalDataController::CurrentLeagueRange() const {
    return _globalContext.PvPManager->Model.CurrentLeagueRange();
}

// Without a range the grant is 0 but still goes through ApplyGrant, so the result is filled in
// from the model and the experience event is raised as usual.
ExpAddData GlobalDataController::CalculateExpPVP(bool isWin) {
    const LeagueRange* range = CurrentLeagueRange();
    if (!range) engine::Log::Error("GlobalDataController: no PvP league range; the battle grants no experience");
    return ApplyGrant(range ? (isWin ? range->ExpWin : range->ExpLose) : 0);
}

CurrecyAddData GlobalDataController::GetCurrencyPvP(bool isWin) const {
    CurrecyAddData d;
    const LeagueRange* range = CurrentLeagueRange();
    if (!range) {
        engine::Log::Error("GlobalDataController: no PvP league range; the battle pays nothing");
        return d;
    }
    if (!isWin) {
        d.Gold = range->GoldForLose;
        return d;
    }
    // A win is paid from the reward list; amounts are assigned, not added, so of two entries of
    // one type the later one counts.
    for (const RewardModel& reward : range->Rewards) {
        switch (reward.Type) {
            case RewardType::Gold: d.Gold = reward.Count; break;
            case RewardType::Jewels: d.Jewels = reward.Count; break;
            case RewardType::Honor: d.Honor = reward.Count; break;
            default: break;  // chests are not paid for PvP wins
        }
    }
    return d;
}

// With levels done, done, open the active index is 2; with all three done it is also 2, the last
// one. The result is a stored copy, so this must run again after completion flags change.
void GlobalDataController::RecalculateActiveLevel() {
    for (const auto& [worldId, levels] : _model.CampaignWorldLevels) {
        if (levels.empty() || worldId < 0) continue;
        int active = static_cast<int>(levels.size()) - 1;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (!levels[i].IsCompleted) {
                active = static_cast<int>(i);
                break;
            }
        }
        // World ids are map keys and may have gaps: id 3 on a list of two entries grows it to
        // four, and world 2 reads 0 until it gets its own value.
        if (static_cast<int>(_model.ActiveLevelByWorld.size()) <= worldId)
            _model.ActiveLevelByWorld.resize(static_cast<size_t>(worldId) + 1, 0);
        _model.ActiveLevelByWorld[static_cast<size_t>(worldId)] = active;
    }
}

int GlobalDataController::PvPWins() const {
    return _globalContext.PvPManager->Model.PvPWins;
}

// The three numbers are a snapshot, while the campaign predicate keeps a pointer to the model and
// reads it at call time, so the returned object must not outlive the model.
UnlockProgress GlobalDataController::GetUnlockProgress() const {
    UnlockProgress p;
    p.PvPWins = PvPWins();
    p.InfinityModeMaxKills = _model.InfinityModeMaxKills;
    p.Level = _model.Level();
    const GlobalDataModel* model = &_model;
    p.IsCampaignLevelCompleted = [model](int worldId, int levelId) {
        auto it = model->CampaignWorldLevels.find(worldId);
        if (it == model->CampaignWorldLevels.end() || levelId < 0 || levelId >= static_cast<int>(it->second.size()))
            return false;
        return it->second[static_cast<size_t>(levelId)].IsCompleted;
    };
    return p;
}

bool GlobalDataController::CheckWeaponAvailable(ThrowObjectName name) const {
    const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
    const auto it = catalogue.find(name);
    if (it == catalogue.end()) {
        engine::Log::Error("GlobalDataController: weapon " + std::string(EnumName(name)) +
                           " is not in the catalogue; it counts as locked");
        return false;
    }
    const ThrowObjectData& data = it->second;
    if (data.IsBuyedByDefault) return true;
    const UnlockProgress progress = GetUnlockProgress();
    switch (data.OpenWeaponType) {
        // Here CountForComplete picks a level of the world; in the other rules it is a minimum
        // that is reached by equality too.
        case OpenType::CampaignLevels: return progress.IsCompleted(data.CampaignWorldId, data.CountForComplete);
        case OpenType::PvPWins: return progress.PvPWins >= data.CountForComplete;
        case OpenType::InfinityKills: return progress.InfinityModeMaxKills >= data.CountForComplete;
        case OpenType::PlayerLevel: return progress.Level >= data.CountForComplete;
    }
    // Reached only when OpenWeaponType matches none of the cases; the weapon then counts as
    // locked.
    engine::Log::Error("Polomalos tyt vse");
    return false;
}

void GlobalDataController::CheckNewItemsOpen() {
    InventoryManager* inventory = _globalContext.InventoryManager;
    const LM& lm = *_globalContext.LM;
    // Each newly available item gets its shown flag, saved at once, and its notice.
    for (auto& [id, weapon] : inventory->Model.Weapons) {
        if (!weapon || weapon->IsShowNewItem || !CheckWeaponAvailable(weapon->Name)) continue;
        // Set before the event is raised, so a handler that calls this method again does not
        // announce the same weapon twice.
        weapon->IsShowNewItem = true;
        inventory->SaveCurrentData();
        const auto data = _globalContext.ThrowObjectsConfig->ThrowObjectsByName.find(weapon->Name);
        if (data == _globalContext.ThrowObjectsConfig->ThrowObjectsByName.end()) continue;
        OnNewItemOpened.Raise({data->second.Icon, InventoryState::Weapons, weapon->Rank,
                               lm.Word(data->second.LocalizationNameID)});
    }
    const SpellsConfig* spells = _globalContext.SpellsConfig;
    const UnlockProgress progress = GetUnlockProgress();
    for (auto& [id, spell] : inventory->Model.Spells) {
        if (!spell || spell->IsShowNewItem) continue;
        const SpellData* data = spells->FindSpell(spell->Name);
        if (!data) continue;
        if (spells->CheckSpellAvailableState(spell->IsBought, *data, progress) == InventoryItemState::LockedSpell)
            continue;
        spell->IsShowNewItem = true;
        // The shown flag of a spell is a spell entry: the weapon save would not keep it.
        _globalContext.SaveLoadManager->SaveSpells();
        OnNewItemOpened.Raise({data->Icon, InventoryState::Spells, std::nullopt, lm.Word(data->LocalizationNameID)});
    }
}

bool GlobalDataController::IsSquidGiftAvailable() const {
    if (_globalContext.GlobalDataManager->SettingsModel.IsSquidGiftGiven) return false;
    return CurrentRemoteState() == RemoteState::Squid;
}

void GlobalDataController::GiveTheSquidGift() {
    if (!IsSquidGiftAvailable()) return;
    GrantSquidGift();
}

void GlobalDataController::GrantSquidGift() {
    SettingsDataModel& settings = _globalContext.GlobalDataManager->SettingsModel;
    // Set first, so IsSquidGiftAvailable already answers false while the handlers of OnGiftGiven
    // run.
    settings.IsSquidGiftGiven = true;
    const std::pair<ArmorName, ArmorType> pieces[] = {{ArmorName::BODY_SQUID, ArmorType::Body},
                                                      {ArmorName::LEGS_SQUID, ArmorType::Legs},
                                                      {ArmorName::BOOTS_SQUID, ArmorType::Boots}};
    std::vector<NewItemData> shown;
    for (const auto& [name, type] : pieces) {
        ArmorModel piece;
        piece.Name = name;
        piece.Type = type;
        piece.Rank = Rank::Common;
        piece.Level = 1;
        _globalContext.InventoryManager->Model.AddNewArmor(piece);
        const ArmorData* data = _globalContext.ArmorConfig->FindArmor(name);
        shown.push_back({data ? data->Icon : std::string(), InventoryState::Armors, Rank::Common, {}});
    }
    OnGiftGiven.Raise(shown);
    settings.SaveCurrentData();
}

void GlobalDataController::StartVideo(VideoRewards videoRewards) {
    if (Media::Instance && Media::Instance->AdsProvider) Media::Instance->AdsProvider->ShowRewardVideo(videoRewards);
}

bool GlobalDataController::IsRewardedVideoReady() const {
    return Media::Instance && Media::Instance->AdsProvider &&
           Media::Instance->AdsProvider->IsLoaded(outside::AdKind::RewardedVideo);
}

bool GlobalDataController::VibrationsOn() const {
    return _globalContext.GlobalDataManager->SettingsModel.IsVibrationsOn();
}

void GlobalDataController::VibrationPop() {
    if (VibrationsOn()) _globalContext.AudioManager->VibratePop();
}

void GlobalDataController::VibrationPeek() {
    if (VibrationsOn()) _globalContext.AudioManager->VibratePeek();
}

// Steps through the indices in a circle: with 4 colours, 3 is followed by 0. An empty colour table
// or a negative stored index also leads to 0.
void GlobalDataController::ChangeBackgroundColor() {
    SettingsDataModel& settings = _globalContext.GlobalDataManager->SettingsModel;
    const int count = static_cast<int>(_globalContext.ScenesConfig->BackgroundColorByName.size());
    const int next = settings.BackgroundColor() + 1;
    settings.SetBackgroundColor(next >= count || next < 0 ? 0 : next);
}

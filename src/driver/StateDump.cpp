/*
 * Builds one ordered JSON document out of the live game state and, on request, writes it to a
 * file. BuildStateDump fills in the mode, frame and scene facts itself, takes the battle sections
 * from other dump functions, then calls AddProgressSections and ServicesSection for the player's
 * progress and the outside services. Keys come out in the order they are inserted, so moving a
 * block changes the layout of the document. The context's managers are used without null checks
 * and must exist before a dump is taken; the ad and cloud services are checked and may be missing.
 */
#include "driver/StateDump.h"

#include "driver/BattleDump.h"
#include "driver/CampaignDump.h"
#include "driver/InfinityDump.h"
#include "driver/PvPDump.h"
#include "driver/SpellsDump.h"
#include "driver/ScreensDump.h"
#include "driver/TwoPlayersDump.h"

#include "engine/app/App.h"
#include "engine/core/WholeFile.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/ClockSource.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/Mode.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/cloud/CloudSaves.h"
#include "game/services/Ads.h"
#include "game/services/Media.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"


namespace driver {
namespace {

// Falls back to the number when the enum has no name for the value, so an unnamed 7 is written as
// "7". This matters where the result is a key: two unnamed values would otherwise share the empty
// key and one would overwrite the other.
template <NamedEnum E>
std::string Name(E value) {
    std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int>(value)) : std::string(n);
}

// Shared by the worn pieces and the inventory list, so a piece has the same keys in both places.
nlohmann::ordered_json ArmorJson(const ArmorModel& a) {
    return {{"ID", a.ID}, {"Name", Name(a.Name)}, {"Type", Name(a.Type)}, {"Rank", Name(a.Rank)}, {"Level", a.Level}};
}

// Fills d in place, one block per source. Short names such as m are reused, so the same name
// stands for a different model in another block.
void AddProgressSections(nlohmann::ordered_json& d, GlobalContext& ctx) {
    {
        GlobalDataModel& m = ctx.GlobalDataManager->Model;
        nlohmann::ordered_json p;
        p["Gold"] = m.Gold();
        p["Jewels"] = m.Jewels();
        p["Honor"] = m.Honor();
        p["PvPScore"] = m.PvPScore();
        p["Level"] = m.Level();
        p["Exp"] = m.Exp();
        p["Nickname"] = m.Nickname();
        p["InfinityModeMaxKills"] = m.InfinityModeMaxKills;
        p["CurrentWorldId"] = m.CurrentWorldId;
        p["ActiveLevelByWorld"] = m.ActiveLevelByWorld;
        nlohmann::ordered_json worlds = nlohmann::ordered_json::array();
        // Each world is reduced to totals. Three levels with 3, 2 and 0 stars, of which the first
        // two are completed, give Levels 3, Completed 2 and Stars 5. Stars are added whether or
        // not the level is marked completed.
        for (const auto& [world, levels] : m.CampaignWorldLevels) {
            int completed = 0, stars = 0;
            for (const CampaignLevel& l : levels) {
                completed += l.IsCompleted ? 1 : 0;
                stars += l.StarsReceived;
            }
            worlds.push_back({{"World", world}, {"Levels", levels.size()}, {"Completed", completed}, {"Stars", stars}});
        }
        p["Campaign"] = worlds;
        // Starts as an empty object, so that no entries give {} and not null. An entry without a
        // piece is kept as null, which tells an empty place from a type that has no entry.
        nlohmann::ordered_json worn = nlohmann::ordered_json::object();
        for (const auto& [type, piece] : m.WearedArmor)
            worn[Name(type)] = piece ? ArmorJson(*piece) : nlohmann::ordered_json(nullptr);
        p["WearedArmor"] = worn;
        // Only the order of the array tells the slots apart, since the slot key is not written. An
        // empty slot therefore has to push null: with spells in the first and third of three slots
        // the array reads name, null, name, and skipping the gap would move the third spell to
        // second place.
        nlohmann::ordered_json slots = nlohmann::ordered_json::array();
        for (const auto& [slot, spell] : m.WearedSpells)
            slots.push_back(spell ? nlohmann::ordered_json(Name(spell->Name)) : nlohmann::ordered_json(nullptr));
        p["WearedSpells"] = slots;
        d["Progress"] = p;

        SettingsDataModel& st = ctx.GlobalDataManager->SettingsModel;
        d["Settings"] = {{"IsTutorialThrown", st.IsTutorialThrown},
                         {"IsNoAdsAvailable", st.IsNoAdsAvailable},
                         {"IsSoundOn", st.IsSoundOn()},
                         {"IsMusicOn", st.IsMusicOn()},
                         {"IsNotificationsOn", st.IsNotificationsOn()},
                         {"IsVibrationsOn", st.IsVibrationsOn()},
                         {"IsHighGraphicsEnabled", st.IsHighGraphicsEnabled()},
                         {"IsSquidGiftGiven", st.IsSquidGiftGiven},
                         {"BackgroundColor", st.BackgroundColor()},
                         {"GamesCountPlayed", st.GamesCountPlayed()},
                         {"CampaignStartCount", st.CampaignStartCount()},
                         {"InfinityStartCount", st.InfinityStartCount()},
                         {"PVPStartCount", st.PVPStartCount()},
                         {"TwoPlayersStartCount", st.TwoPlayersStartCount()}};
    }
    {
        InventoryModel& m = ctx.InventoryManager->Model;
        // Unlike the worn slots above, an entry without a weapon behind it is skipped, so the
        // array can be shorter than the map and an item is known by its ID, not by its position.
        nlohmann::ordered_json weapons = nlohmann::ordered_json::array();
        for (const auto& [id, w] : m.Weapons)
            if (w)
                weapons.push_back({{"ID", id}, {"Name", Name(w->Name)}, {"IsBought", w->IsBought},
                                   {"IsShowNewItem", w->IsShowNewItem}, {"Rank", Name(w->Rank)}, {"Level", w->Level}});
        nlohmann::ordered_json armors = nlohmann::ordered_json::array();
        for (const auto& [id, a] : m.Armors) armors.push_back(ArmorJson(a));
        nlohmann::ordered_json spells = nlohmann::ordered_json::array();
        for (const auto& [id, sp] : m.Spells)
            if (sp)
                spells.push_back({{"ID", sp->ID}, {"Name", Name(sp->Name)}, {"Level", sp->Level}, {"IsBought", sp->IsBought},
                                  {"IsShowNewItem", sp->IsShowNewItem}, {"IsWeared", sp->IsWeared}});
        d["Inventory"] = {{"Weapons", weapons},
                          {"Armors", armors},
                          {"ArmorsIdCounter", m.ArmorsIdCounter},
                          {"UncheckedItemsCount", m.UncheckedItemsCount()},
                          {"Spells", spells}};
    }
    {
        const EnergyManager* em = ctx.EnergyManager;
        d["Energy"] = {{"Energy", em->Energy()},
                       {"IsMaxEnergyCount", em->IsMaxEnergyCount},
                       {"EnergyTimeInSecondsToGive", em->EnergyTimeInSecondsToGive},
                       {"LastEnergyGive", em->LastEnergyGive.ToIsoString()},
                       {"EntriesCountToday", em->EntriesCountToday},
                       {"EntriesCountAll", em->EntriesCountAll}};
    }
    {
        const SaveLoadManager* store = ctx.SaveLoadManager;
        // The chests model holds the store's own chest maps.
        d["PvP"] = PvPDump(ctx);
        nlohmann::ordered_json counts = nlohmann::ordered_json::object();
        for (const auto& [item, n] : store->ChestsDataContainer.ChestCounts) counts[Name(item)] = n;
        nlohmann::ordered_json timers = nlohmann::ordered_json::object();
        for (const auto& [item, t] : store->ChestsDataContainer.ChestFreeOpenTimers) {
            // Seconds from now to the stored time; a moved driver clock shows here.
            const int left = ctx.TimeService->TimeDifferenceFromNow(t);
            timers[Name(item)] = {{"Time", t.ToIsoString()}, {"SecondsFromNow", left}};
        }
        d["Chests"] = {{"Counts", counts}, {"Timers", timers}};
    }
}
// The ad network: the banner, the advert on screen, the video the game waits for.
nlohmann::ordered_json AdsFacts() {
    // Each pointer is null when the step before it is missing, and is tested before use. The &&
    // chains then give plain false, while CurrentAd and Showing become null.
    nlohmann::ordered_json a;
    ::Ads* ads = Media::Instance ? Media::Instance->AdsProvider : nullptr;
    outside::AdNetwork* network = ads ? ads->Network() : nullptr;
    a["VideoLoaded"] = ads && ads->IsLoaded(outside::AdKind::RewardedVideo);
    a["BannerShown"] = network && network->BannerShown();
    a["VideoRunning"] = ads && ads->IsVideoRunning();
    a["CurrentAd"] = ads ? nlohmann::ordered_json(std::string(EnumName(ads->typeOfCurrentAd))) : nlohmann::ordered_json();
    const auto showing = network ? network->Showing() : std::nullopt;
    // Whatever is not a rewarded video is written as Interstitial, so a further AdKind would need
    // its own name here.
    if (showing)
        a["Showing"] = {{"Kind", showing->Kind == outside::AdKind::RewardedVideo ? "RewardedVideo" : "Interstitial"},
                        {"SecondsLeft", showing->SecondsLeft},
                        {"CanClose", showing->CanClose}};
    else
        a["Showing"] = nullptr;
    return a;
}

// The outside services as the game sees them: the seasonal theme and its gift, the
// cloud slot's sign-in.
nlohmann::ordered_json ServicesSection(GlobalContext& ctx) {
    nlohmann::ordered_json s;
    s["RemoteState"] = Name(CurrentRemoteState());
    s["SquidGiftAvailable"] = ctx.GlobalDataManager->Controller.IsSquidGiftAvailable();
    ::CloudSaves* cloud = Media::Instance ? Media::Instance->CloudSaves : nullptr;
    // False means either that nobody is signed in or that there is no cloud service at all.
    s["CloudSignedIn"] = cloud && cloud->Slots().IsAuthenticated();
    s["CloudRestoring"] = cloud && cloud->IsRestoring();
    s["Ads"] = AdsFacts();
    return s;
}

}  // namespace

nlohmann::ordered_json BuildStateDump(const engine::App& app, GlobalContext& context) {
    nlohmann::ordered_json d;
    d["Mode"] = std::string(ModeName(context.ScenesManager->CurrentMode));
    d["State"] = StateName(context.StateMachine->CurrentState);
    // Drops const so that the accessors called through a need not be const members; the lines here
    // only read from it.
    auto& a = const_cast<engine::App&>(app);
    d["Frame"] = {{"frameCount", a.Clock().frameCount},
                  {"time", a.Clock().time},
                  {"unscaledTime", a.Clock().unscaledTime},
                  {"timeScale", a.Clock().timeScale},
                  {"width", a.WidthPx()},
                  {"height", a.HeightPx()}};
    {
        const ScenesManager& scenes = *context.ScenesManager;
        nlohmann::ordered_json m;
        m["PreviousMode"] = std::string(ModeName(scenes.PreviousMode));
        m["CurrentCampaignLevelId"] = scenes.CurrentCampaignLevelId;
        m["StartTime"] = scenes.StartTime.ToIsoString();
        m["CameraSize"] = context.MainCamera->orthographicSize;
        // The controller and its renderer can each be missing, and Backdrop is null in both cases.
        const BackgroundController* backdrop = context.UIMonoInstaller->BackgroundController;
        m["Backdrop"] = backdrop && backdrop->BackSR ? nlohmann::ordered_json(backdrop->BackSR->sprite)
                                                     : nlohmann::ordered_json(nullptr);
        d["Scenes"] = m;
    }
    // A null answer leaves the key out altogether, so a reader must test for the key and not for a
    // null value. Each function decides for itself from the context whether it has something to
    // tell; SpellsDump, for one, answers null when the first player has no spells.
    if (auto campaign = CampaignBattleDump(context); !campaign.is_null()) d["CampaignBattle"] = std::move(campaign);
    if (auto infinity = InfinityBattleDump(context); !infinity.is_null()) d["InfinityBattle"] = std::move(infinity);
    if (auto spells = SpellsDump(context); !spells.is_null()) d["Spells"] = std::move(spells);
    if (auto duel = PvPBattleDump(context); !duel.is_null()) d["PvPBattle"] = std::move(duel);
    if (auto two = TwoPlayersBattleDump(context); !two.is_null()) d["TwoPlayersBattle"] = std::move(two);
    if (auto battle = BattleDump(context); !battle.is_null()) d["Battle"] = std::move(battle);
    d["TimeService"] = {{"Now", context.TimeService->GetDateTimeNow().ToIsoString()},
                        {"UtcNow", context.TimeService->GetDateTimeUTCNow().ToIsoString()}};
    {
        const engine::PreferenceStore* prefs = context.Platform->Prefs;
        nlohmann::ordered_json s;
        // GetInt alone would give its default 0 for a missing key. Asking HasKey first keeps a
        // missing key, written as null, apart from a stored 0. Both calls must name the same
        // variant.
        s["Sessions"] = prefs->HasKey("Sessions", engine::PrefVariant::Protected)
                            ? nlohmann::ordered_json(prefs->GetInt("Sessions", 0, engine::PrefVariant::Protected))
                            : nlohmann::ordered_json(nullptr);
        d["Start"] = s;
    }
    AddProgressSections(d, context);
    d["Screens"] = ScreensDump(a, context);
    d["Services"] = ServicesSection(context);
    return d;
}

// The whole document is built in memory before the write begins. On failure the reason is logged
// with the path and the caller only gets false.
bool WriteStateDump(const std::string& path, const engine::App& app, GlobalContext& context) {
    std::string why;
    if (engine::WriteWholeFile(path, BuildStateDump(app, context).dump(2) + "\n", &why)) return true;
    engine::Log::Error("driver: cannot write the state dump to " + path + ": " + why);
    return false;
}

}  // namespace driver

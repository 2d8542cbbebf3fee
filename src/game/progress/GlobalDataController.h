#pragma once
// The rules around the progress model: the experience curve and the grants of every
// mode, the currency of every mode, the next campaign level, weapon unlocks, the
// new-item notices, the one-time event gift, rewarded videos, vibration and the
// background colour.
#include "game/combat/ThrowObjectName.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/UnlockProgress.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"
#include "game/services/VideoRewards.h"
#include "game/ui/NewItemData.h"

#include <vector>

class GlobalContext;
class GlobalDataModel;
struct LeagueRange;

class GlobalDataController {
public:
    GlobalDataController(GlobalContext& context, GlobalDataModel& model);

    // A weapon or spell became available (CheckNewItemsOpen): the new-item panel shows it.
    GuardedEvent<const NewItemData&> OnNewItemOpened{"GlobalDataController.OnNewItemOpened"};
    // The seasonal gift was given: the gift window shows its pieces.
    GuardedEvent<const std::vector<NewItemData>&> OnGiftGiven{"GlobalDataController.OnGiftGiven"};

    // Experience from level - 1 to level: EXP_LEVEL_MODIFIER ^ level x EXP_START_VALUE,
    // truncated. A value too large for an int gives INT_MAX (the top of the curve).
    int GetExpByLevel(int level) const;
    // The grant worked out, nothing changed. A curve that gives 0 or less for the next
    // level would never let the level loop end: the grant then stops raising levels
    // (logged once, "Zero level calculated ...").
    ExpAddData CalculateTargetExp(int addedExp) const;

    // The grants write Exp and Level; the currency functions only compute.
    ExpAddData CalculateExpCampaign(int kills, int worldId, int level, int additionalExp);
    CurrecyAddData CalculateCurrencyCampaign(int kills, int worldId, int level, int additionalGold) const;
    ExpAddData CalculateExpInfinity(int kills);
    CurrecyAddData CalculateCurrencyInfinity(int kills) const;
    ExpAddData CalculateExpPVP(bool isWin);
    CurrecyAddData GetCurrencyPvP(bool isWin) const;

    // For every world with levels: the first level not completed, else the last one.
    void RecalculateActiveLevel();
    bool CheckWeaponAvailable(ThrowObjectName name) const;
    // Every weapon and spell that became available: marked as shown, saved, and handed
    // to the new-item panel (OnNewItemOpened), weapons first.
    void CheckNewItemsOpen();
    // The one-time event gift: only in the Squid season, only once.
    void GiveTheSquidGift();
    // The squid season runs and its gift was not given yet (the main menu offers it).
    bool IsSquidGiftAvailable() const;
    // The gift itself (three Squid pieces, the flag, the save, the gift window), without
    // the checks.
    void GrantSquidGift();
    void StartVideo(VideoRewards videoRewards);
    // Whether the ad network has a rewarded video loaded, so that StartVideo would show
    // one; without one the video buttons stay greyed or hidden.
    bool IsRewardedVideoReady() const;
    // A short tap of the device (through the audio manager), only with vibrations on.
    void VibrationPop();
    void VibrationPeek();
    void ChangeBackgroundColor();

    // What the unlock rules of the catalogues read, from the live models.
    UnlockProgress GetUnlockProgress() const;

private:
    ExpAddData ApplyGrant(int addedExp);
    const LeagueRange* CurrentLeagueRange() const;
    int PvPWins() const;
    bool VibrationsOn() const;

    GlobalContext& _globalContext;
    GlobalDataModel& _model;
    mutable bool _loggedBadCurve = false;
};

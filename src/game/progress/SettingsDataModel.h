#pragma once
// The player's switches (sound, music, notifications, vibrations, high graphics,
// background colour), the one-time flags, the play counters and the time of the last
// full-screen advert.
//
// The switch setters and BackgroundColor store, raise their event (also when nothing
// changed) and never save: a toggle reaches the store with the next settings save.
// The counter setters store and save the settings group at once, without an event.
// The public flags neither raise nor save; whoever sets one saves when it matters.
// BackgroundColor and LastInterstellar are not stored: they start fresh every run.
#include "engine/time/DateTime.h"
#include "game/core/GuardedEvent.h"
#include "game/progress/ILoaderZelvans.h"

class GlobalContext;

class SettingsDataModel : public ILoaderZelvans {
public:
    explicit SettingsDataModel(GlobalContext& context);
    SettingsDataModel(const SettingsDataModel&) = delete;
    SettingsDataModel& operator=(const SettingsDataModel&) = delete;

    GuardedEvent<> OnMusicStateChanged{"OnMusicStateChanged"};
    GuardedEvent<> OnSoundStateChanged{"OnSoundStateChanged"};
    GuardedEvent<> OnNotificationsStateChanged{"OnNotificationsStateChanged"};
    GuardedEvent<> OnVibrationsStateChanged{"OnVibrationsStateChanged"};
    GuardedEvent<> OnHighGraphicsEnabledChanged{"OnHighGraphicsEnabledChanged"};
    GuardedEvent<> OnBackgroundColorChanged{"OnBackgroundColorChanged"};

    bool IsTutorialThrown = false;
    bool IsNoAdsAvailable = false;
    bool IsSquidGiftGiven = false;
    // The load moment minus one day, so the first advert is not held back.
    engine::DateTime LastInterstellar;

    int CampaignStartCount() const { return _campaignStartCount; }
    int InfinityStartCount() const { return _infinityStartCount; }
    int PVPStartCount() const { return _pvpStartCount; }
    int TwoPlayersStartCount() const { return _twoPlayersStartCount; }
    int GamesCountPlayed() const { return _gamesCountPlayed; }
    void SetCampaignStartCount(int value);
    void SetInfinityStartCount(int value);
    void SetPVPStartCount(int value);
    void SetTwoPlayersStartCount(int value);
    void SetGamesCountPlayed(int value);

    bool IsSoundOn() const { return _isSoundOn; }
    bool IsMusicOn() const { return _isMusicOn; }
    bool IsNotificationsOn() const { return _isNotificationsOn; }
    bool IsVibrationsOn() const { return _isVibrationsOn; }
    bool IsHighGraphicsEnabled() const { return _isHighGraphicsEnabled; }
    int BackgroundColor() const { return _backgroundColor; }
    void SetIsSoundOn(bool value);
    void SetIsMusicOn(bool value);
    void SetIsNotificationsOn(bool value);
    void SetIsVibrationsOn(bool value);
    void SetIsHighGraphicsEnabled(bool value);
    void SetBackgroundColor(int value);

    void SubscribeLoader() override;
    void OnLoad() override;
    // Writes the thirteen settings entries (SaveLoadManager::SaveSettings).
    void SaveCurrentData() override;

private:
    int _campaignStartCount = 0;
    int _infinityStartCount = 0;
    int _pvpStartCount = 0;
    int _twoPlayersStartCount = 0;
    bool _isSoundOn = true;
    bool _isMusicOn = true;
    bool _isNotificationsOn = true;
    bool _isVibrationsOn = true;
    bool _isHighGraphicsEnabled = true;
    int _backgroundColor = 0;
    int _gamesCountPlayed = 0;
    GlobalContext& _globalContext;
};

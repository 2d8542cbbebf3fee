/*
 * Keeps the player's settings in memory and passes them between the save store and the listeners
 * of the change events. OnLoad copies the store's settings container into the model whenever the
 * store raises its load event, which also happens after a cloud restore, so it can run more than
 * once. Changes go back through SaveCurrentData, which hands over to the store.
 */
#include "game/progress/SettingsDataModel.h"

#include "game/services/notifications/GameNotificationBase.h"

#include "game/core/GlobalContext.h"
#include "game/progress/GameClock.h"
#include "game/progress/SaveLoadManager.h"

// The context's SaveLoadManager must exist by now, because the subscription is made here.
SettingsDataModel::SettingsDataModel(GlobalContext& context) : _globalContext(context) { SubscribeLoader(); }

void SettingsDataModel::SubscribeLoader() {
    // The handler captures this, so the model must outlive any raise of the store's event.
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void SettingsDataModel::OnLoad() {
    const SettingsDataContainer& c = _globalContext.SaveLoadManager->SettingsDataContainer;
    IsTutorialThrown = c.IsTutorialThrown;
    IsNoAdsAvailable = c.IsNoAdsAvailable;
    // Listeners run inside this call, while the fields copied further down still hold their
    // earlier values.
    SetIsHighGraphicsEnabled(c.IsHighGraphicsEnabled);
    SetIsSoundOn(c.IsSoundOn);
    SetIsMusicOn(c.IsMusicOn);
    SetIsNotificationsOn(c.IsNotificationsOn);
    // Until now the notifications neither schedule nor cancel anything.
    if (GameNotificationBase* n = _globalContext.GameGameNotificationBase) n->SetActiveStatus(c.IsNotificationsOn);
    SetIsVibrationsOn(c.IsVibrationsOn);
    // Assigned directly, without a save of its own, but ahead of the counter setters below, whose
    // saves then carry the loaded count.
    _gamesCountPlayed = c.GamesCountPlayed;
    IsSquidGiftGiven = c.IsSquidGiftGiven;
    // Through the setters: each writes the settings group, so the stored counts are
    // written back at once. All four are in place before the first of those writes,
    // which would otherwise put a default 0 over the counts not yet copied.
    _campaignStartCount = c.CampaignStartCount;
    _infinityStartCount = c.InfinityStartCount;
    _pvpStartCount = c.PVPStartCount;
    _twoPlayersStartCount = c.TwoPlayersStartCount;
    SetCampaignStartCount(c.CampaignStartCount);
    SetInfinityStartCount(c.InfinityStartCount);
    SetPVPStartCount(c.PVPStartCount);
    SetTwoPlayersStartCount(c.TwoPlayersStartCount);
    // Set anew on each load, so a cloud restore during play also moves it back to one day before
    // that moment.
    LastInterstellar = GameClock::LocalNow(_globalContext).AddDays(-1);
}

void SettingsDataModel::SaveCurrentData() { _globalContext.SaveLoadManager->SaveSettings(); }

// Takes the new total, not an increment: a caller counting one more start passes the current count
// plus 1. The field is set before the save so that the save carries it.
void SettingsDataModel::SetCampaignStartCount(int value) {
    _campaignStartCount = value;
    SaveCurrentData();
}

void SettingsDataModel::SetInfinityStartCount(int value) {
    _infinityStartCount = value;
    SaveCurrentData();
}

void SettingsDataModel::SetPVPStartCount(int value) {
    _pvpStartCount = value;
    SaveCurrentData();
}

void SettingsDataModel::SetTwoPlayersStartCount(int value) {
    _twoPlayersStartCount = value;
    SaveCurrentData();
}

void SettingsDataModel::SetGamesCountPlayed(int value) {
    _gamesCountPlayed = value;
    SaveCurrentData();
}

// The value is stored before the event is raised, so a listener that asks IsSoundOn() gets the new
// state. The other switch setters keep the same order.
void SettingsDataModel::SetIsSoundOn(bool value) {
    _isSoundOn = value;
    OnSoundStateChanged.Raise();
}

void SettingsDataModel::SetIsMusicOn(bool value) {
    _isMusicOn = value;
    OnMusicStateChanged.Raise();
}

void SettingsDataModel::SetIsNotificationsOn(bool value) {
    _isNotificationsOn = value;
    OnNotificationsStateChanged.Raise();
}

void SettingsDataModel::SetIsVibrationsOn(bool value) {
    _isVibrationsOn = value;
    OnVibrationsStateChanged.Raise();
}

void SettingsDataModel::SetIsHighGraphicsEnabled(bool value) {
    _isHighGraphicsEnabled = value;
    OnHighGraphicsEnabledChanged.Raise();
}

// OnLoad does not touch the colour, so a restore during play leaves the current one in place.
void SettingsDataModel::SetBackgroundColor(int value) {
    _backgroundColor = value;
    OnBackgroundColorChanged.Raise();
}

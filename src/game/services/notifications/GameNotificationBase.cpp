/*
 * Schedules notifications when the game loses focus or quits, and cancels them when focus returns.
 * ScheduleAllNotifications gathers the energy and chest waits, lets PlanNotifications decide what
 * to send and when, then looks up the words and hands each entry to the platform's override. Focus
 * and quit do nothing until Install has run and the active flag is set.
 */
#include "game/services/notifications/GameNotificationBase.h"

#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/economy/ChestItem.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/progress/GameClock.h"
#include "game/services/LM.h"
#include "game/services/notifications/NotificationsPlan.h"

namespace {
// The device draws notifications in its own font: the game's font markup stays out.
std::string Plain(std::string word) {
    // Only a font tag at the very start is cut, up to and including its closing bracket; without
    // that bracket the word stays whole.
    if (word.rfind("<font=", 0) == 0) {
        const size_t end = word.find('>');
        if (end != std::string::npos) word.erase(0, end + 1);
    }
    return word;
}
}  // namespace

void GameNotificationBase::Install(GlobalContext& context) {
    _globalContext = &context;
    CancelAllNotifications();
    Initialize();
    initialized = true;
}

void GameNotificationBase::OnApplicationFocus(bool focused) {
    if (!isActive || !initialized) return;
    if (focused)
        CancelAllNotifications();
    else
        ScheduleAllNotifications();
}

void GameNotificationBase::OnApplicationQuit() {
    if (isActive && initialized) ScheduleAllNotifications();
}

void GameNotificationBase::ScheduleAllNotifications() {
    GlobalContext& ctx = *_globalContext;
    NotificationsInputs in;
    in.Energy = ctx.EnergyManager->Energy();
    in.GoldChestSeconds = ctx.ChestsManager->Controller.SecondsToFreeOpening(ChestItem::GoldChest);
    in.DiamondChestSeconds = ctx.ChestsManager->Controller.SecondsToFreeOpening(ChestItem::DiamondChest);
    RandomSource& dice = GameRandom(RandomConcern::Notifications);
    // Read once for the whole plan, so the gaps between notifications are exactly the planned
    // ones.
    const engine::DateTime now = GameClock::LocalNow(ctx);
    for (const PlannedNotification& p : PlanNotifications(in, [&dice] { return dice.Int(0, 2); }))
        ScheduleNotifications(p.Type, Plain(ctx.LM->Word(p.TitleWord)), Plain(ctx.LM->Word(p.TextWord)), p.BigIcon,
                              now.AddSeconds(static_cast<double>(p.SecondsFromNow)));
}

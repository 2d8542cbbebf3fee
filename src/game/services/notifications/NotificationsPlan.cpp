/*
 * Works out the notifications as a list of type, word ids, icon and delay, in a fixed order:
 * energy, gold chest, diamond chest, then the four reminders. Energy and chest entries appear only
 * when their wait reaches a minimum, while the reminders are always added. Chance enters only
 * through the function passed in.
 */
#include "game/services/notifications/NotificationsPlan.h"

#include "game/core/GlobalConstants.h"

#include <algorithm>

namespace {
using C = GlobalConstants;

void AddChest(std::vector<PlannedNotification>& plan, NotificationsIds type, NotificationICons icon, int64_t seconds,
              int threshold) {
    // A chest that is already free may give a negative count; it is taken as 0, which stays below
    // any positive threshold and adds nothing.
    const int64_t t = std::max<int64_t>(0, seconds);
    if (t >= threshold) plan.push_back({type, 908, 909, icon, t});
}
}  // namespace

std::vector<PlannedNotification> PlanNotifications(const NotificationsInputs& in,
                                                   const std::function<int()>& pickZeroOrOne) {
    std::vector<PlannedNotification> plan;
    // Whole refills only: an odd point short of full does not wait for one more tick.
    const int64_t energySeconds =
        static_cast<int64_t>((C::ENERGY_MAX_COUNT - in.Energy) / C::ENERGY_ADD_PER_TICK) * C::ENERGY_TICK_IN_SECONDS;
    if (energySeconds >= C::MINUMUN_SECONDS_OF_ENERGY) {
        // The title is word 900 or 901 and the text 902 or 903, drawn separately, so any pairing
        // can occur. Drawing the title in its own statement fixes the order of the two draws.
        const int title = 900 + pickZeroOrOne();
        plan.push_back({NotificationsIds::Energy, title, 902 + pickZeroOrOne(), NotificationICons::big_icon_energy,
                        energySeconds});
    }
    AddChest(plan, NotificationsIds::GoldChest, NotificationICons::big_icon_gol_chest, in.GoldChestSeconds,
             C::MINUMUN_SECONDS_OF_GOLD_CHEST);
    AddChest(plan, NotificationsIds::DiamondChest, NotificationICons::big_icon_diamond_chest, in.DiamondChestSeconds,
             C::MINUMUN_SECONDS_OF_DIAMOND_CHEST);
    constexpr int64_t hour = 3600;
    const std::pair<NotificationsIds, int64_t> reminders[] = {{NotificationsIds::Time1, hour},
                                                              {NotificationsIds::Time2, 12 * hour},
                                                              {NotificationsIds::Time3, 24 * hour},
                                                              {NotificationsIds::Time4, 7 * 24 * hour}};
    for (const auto& [type, seconds] : reminders) {
        // Each reminder draws afresh: title 904 or 905, text 906 or 907.
        const int title = 904 + pickZeroOrOne();
        plan.push_back({type, title, 906 + pickZeroOrOne(), NotificationICons::big_icon_default, seconds});
    }
    return plan;
}

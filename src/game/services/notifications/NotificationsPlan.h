#pragma once
// What leaving the foreground schedules, worked out from the energy and the two free
// chests, apart from any clock or service so each rule can be checked on its own.
#include "game/services/notifications/NotificationsIds.h"

#include <cstdint>
#include <functional>
#include <vector>

struct NotificationsInputs {
    int Energy = 0;
    // Seconds until the free opening of each chest (negative: already free).
    int64_t GoldChestSeconds = 0;
    int64_t DiamondChestSeconds = 0;
};

struct PlannedNotification {
    NotificationsIds Type = NotificationsIds::Energy;
    int TitleWord = 0;
    int TextWord = 0;
    NotificationICons BigIcon = NotificationICons::big_icon_default;
    int64_t SecondsFromNow = 0;
};

// pickZeroOrOne draws one fresh 0 or 1 for every title and text.
std::vector<PlannedNotification> PlanNotifications(const NotificationsInputs& in,
                                                   const std::function<int()>& pickZeroOrOne);

/*
 * Carries the notification calls over to the device service, with the enum value as the
 * notification's id and its member name as the channel. Since a type has one fixed id, scheduling
 * it again first cancels the pending one. Initialize registers the channels that later
 * notifications refer to by the same names.
 */
#include "game/services/notifications/GameAndroidNotification.h"

#include "outside/notifications/LocalNotificationService.h"

namespace {
// Both channel registration and cancelling everything walk this list, so a type added to the
// enumeration must be added here too, or it gets no channel and stays scheduled.
constexpr NotificationsIds kAll[] = {NotificationsIds::Energy, NotificationsIds::Time1,     NotificationsIds::Time2,
                                     NotificationsIds::Time3,  NotificationsIds::Time4,     NotificationsIds::GoldChest,
                                     NotificationsIds::DiamondChest};

outside::NotificationChannel ChannelOf(NotificationsIds id) {
    switch (id) {
        case NotificationsIds::Energy: return {Name(id), "Energy Channel", "Energy recovery notification"};
        case NotificationsIds::GoldChest: return {Name(id), "Gold Chest Channel", "Gold Chest recovery notification"};
        case NotificationsIds::DiamondChest:
            return {Name(id), "Diamond Chest Channel", "Diamond Chest recovery notification"};
        // Time1 to Time4 share this title and description but keep separate channels, because the
        // name differs.
        default: return {Name(id), "Time Channel", "Time recovery notification"};
    }
}
}  // namespace

void GameAndroidNotification::Initialize() {
    for (NotificationsIds id : kAll) _service.RegisterChannel(ChannelOf(id));
}

void GameAndroidNotification::CancelExistingNotifications(NotificationsIds type) {
    if (_service.IsScheduled(static_cast<int>(type))) _service.Cancel(static_cast<int>(type));
}

void GameAndroidNotification::CancelAllNotifications() {
    _service.RemoveShown();
    for (NotificationsIds id : kAll) CancelExistingNotifications(id);
}

void GameAndroidNotification::ScheduleNotifications(NotificationsIds type, const std::string& title,
                                                    const std::string& text, NotificationICons bigIconType,
                                                    const engine::DateTime& at) {
    CancelExistingNotifications(type);
    outside::LocalNotification n;
    n.Id = static_cast<int>(type);
    n.Channel = Name(type);
    n.Title = title;
    n.Text = text;
    n.SmallIcon = Name(NotificationICons::small_icon);
    n.LargeIcon = Name(bigIconType);
    n.FireTime = at.ToIsoString();
    _service.Send(n);
}

void GameAndroidNotification::AskToSendNotifications() { _service.RequestPermission(); }

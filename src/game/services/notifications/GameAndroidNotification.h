#pragma once
// The notifications through the device's notification service (on the desktop, the
// stand-in that keeps the schedule in a file).
#include "game/services/notifications/GameNotificationBase.h"

namespace outside { class LocalNotificationService; }

class GameAndroidNotification : public GameNotificationBase {
public:
    explicit GameAndroidNotification(outside::LocalNotificationService& service) : _service(service) {}

    void CancelAllNotifications() override;
    void CancelExistingNotifications(NotificationsIds type) override;
    void ScheduleNotifications(NotificationsIds type, const std::string& title, const std::string& text,
                               NotificationICons bigIconType, const engine::DateTime& at) override;
    // Registers the seven channels.
    void Initialize() override;
    void AskToSendNotifications() override;

private:
    outside::LocalNotificationService& _service;
};

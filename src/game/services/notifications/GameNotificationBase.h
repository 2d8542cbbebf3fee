#pragma once
// The local notifications, platform-neutral: scheduled when the game leaves the
// foreground, all cancelled when it comes back, so none appears while it is in use.
// Nothing happens before the settings load (isActive mirrors the player's switch).
#include "engine/time/DateTime.h"
#include "game/services/notifications/NotificationsIds.h"

#include <string>

struct GlobalContext;

class GameNotificationBase {
public:
    virtual ~GameNotificationBase() = default;

    // Keeps the context, clears whatever an earlier run left, then sets up the service.
    void Install(GlobalContext& context);
    bool IsActive() const { return isActive; }
    void SetActiveStatus(bool flag) { isActive = flag; }

    // Focus gained or resumed: cancel all; focus lost or paused: schedule all.
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void ScheduleAllNotifications();

    virtual void CancelAllNotifications() = 0;
    virtual void CancelExistingNotifications(NotificationsIds type) = 0;
    virtual void ScheduleNotifications(NotificationsIds type, const std::string& title, const std::string& text,
                                       NotificationICons bigIconType, const engine::DateTime& at) = 0;
    virtual void Initialize() = 0;
    // Where the platform asks the player's permission; the base has none to ask.
    virtual void AskToSendNotifications() {}

protected:
    bool initialized = false;
    GlobalContext* _globalContext = nullptr;
    bool isActive = false;
};

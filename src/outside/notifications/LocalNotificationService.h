#pragma once
// The device's local notification service as the game sees it: channels, and
// notifications with an explicit id that fire at a set local time while the game is
// away. Scheduling an id that is already pending replaces it.
#include <string>
#include <vector>

namespace outside {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct LocalNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // Local wall-clock time, ISO 8601 ("2027-01-02T10:00:00").
    std::string FireTime;
};

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Asks the player to allow notifications (a phone shows its own prompt once).
    virtual void RequestPermission() = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Takes away the notifications already shown in the tray.
    virtual void RemoveShown() = 0;
    // The pending ones, by id.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
};

}  // namespace outside

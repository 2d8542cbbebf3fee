#pragma once
// The desktop's notification service: nothing pops up, the schedule is kept in one
// JSON file (the data folder's notifications.json) that a test or a person can read,
// written whole or not at all (a temporary file, fsync, rename). A schedule left by
// the last run is read back, as a phone keeps its pending notifications; a file that
// does not parse is logged and the schedule starts empty.
#include "outside/notifications/LocalNotificationService.h"

#include <map>

namespace outside {

class FileNotificationSchedule : public LocalNotificationService {
public:
    explicit FileNotificationSchedule(std::string path);

    void RegisterChannel(const NotificationChannel& channel) override;
    // The desktop has no prompt: the request is counted, and the file says so.
    void RequestPermission() override;
    int PermissionRequests() const { return _permissionRequests; }
    bool IsScheduled(int id) const override { return _pending.count(id) != 0; }
    void Send(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void RemoveShown() override {}  // nothing is ever shown on the desktop
    std::vector<LocalNotification> Scheduled() const override;

    const std::string& Path() const { return _path; }

private:
    void Load();
    void Store() const;

    std::string _path;
    std::vector<NotificationChannel> _channels;
    std::map<int, LocalNotification> _pending;
    int _permissionRequests = 0;
};

}  // namespace outside

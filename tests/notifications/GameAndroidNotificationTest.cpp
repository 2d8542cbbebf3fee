#include "game/services/notifications/GameAndroidNotification.h"

#include "outside/notifications/LocalNotificationService.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A device's service as the component meets it: what was registered, sent and cancelled.
class RecordingService : public outside::LocalNotificationService {
public:
    void RegisterChannel(const outside::NotificationChannel& c) override { channels.push_back(c); }
    void RequestPermission() override { ++permissionRequests; }
    bool IsScheduled(int id) const override { return pending.count(id) != 0; }
    void Send(const outside::LocalNotification& n) override {
        // A real service keeps both when the caller forgets to cancel first.
        if (pending.count(n.Id)) ++duplicates;
        pending[n.Id] = n;
    }
    void Cancel(int id) override {
        ++cancels;
        pending.erase(id);
    }
    void RemoveShown() override { ++removeShown; }
    std::vector<outside::LocalNotification> Scheduled() const override { return {}; }

    std::vector<outside::NotificationChannel> channels;
    std::map<int, outside::LocalNotification> pending;
    int permissionRequests = 0, duplicates = 0, cancels = 0, removeShown = 0;
};

const engine::DateTime kAt = engine::DateTime::FromCivil(2027, 1, 2, 10, 14, 0);

TEST(GameAndroidNotification, RegistersTheSevenChannelsInOrder) {
    RecordingService service;
    GameAndroidNotification n(service);
    n.Initialize();
    const char* ids[] = {"Energy", "Time1", "Time2", "Time3", "Time4", "GoldChest", "DiamondChest"};
    ASSERT_EQ(service.channels.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(service.channels[i].Id, ids[i]);
    EXPECT_EQ(service.channels[0].Name, "Energy Channel");
    EXPECT_EQ(service.channels[3].Description, "Time recovery notification");
    EXPECT_EQ(service.channels[6].Name, "Diamond Chest Channel");
}

TEST(GameAndroidNotification, SchedulingAgainReplacesAndCancelAllEmpties) {
    RecordingService service;
    GameAndroidNotification n(service);
    n.ScheduleNotifications(NotificationsIds::GoldChest, "a", "b", NotificationICons::big_icon_gol_chest, kAt);
    n.ScheduleNotifications(NotificationsIds::GoldChest, "c", "d", NotificationICons::big_icon_gol_chest,
                            kAt.AddSeconds(60));
    n.ScheduleNotifications(NotificationsIds::Time1, "e", "f", NotificationICons::big_icon_default, kAt);
    EXPECT_EQ(service.duplicates, 0);
    ASSERT_EQ(service.pending.size(), 2u);
    const outside::LocalNotification& gold = service.pending.at(5);
    EXPECT_EQ(gold.Channel, "GoldChest");
    EXPECT_EQ(gold.Title, "c");
    EXPECT_EQ(gold.FireTime, kAt.AddSeconds(60).ToIsoString());
    EXPECT_EQ(gold.SmallIcon, "small_icon");
    EXPECT_EQ(gold.LargeIcon, "big_icon_gol_chest");

    n.CancelAllNotifications();
    EXPECT_TRUE(service.pending.empty());
    EXPECT_EQ(service.removeShown, 1);
    EXPECT_EQ(service.cancels, 3);  // only the ids that were pending (one replaced, two at the end)
}

TEST(GameAndroidNotification, AskingSendsThePermissionRequest) {
    RecordingService service;
    GameAndroidNotification n(service);
    n.AskToSendNotifications();
    EXPECT_EQ(service.permissionRequests, 1);
}

}  // namespace

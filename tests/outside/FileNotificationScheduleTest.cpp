#include "outside/notifications/FileNotificationSchedule.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using outside::FileNotificationSchedule;
using outside::LocalNotification;

LocalNotification Note(int id, const std::string& at) {
    LocalNotification n;
    n.Id = id;
    n.Channel = "Time1";
    n.Title = "T \"quoted\"";
    n.Text = "x";
    n.LargeIcon = "big_icon_default";
    n.FireTime = at;
    return n;
}

TEST(FileNotificationSchedule, TheScheduleOutlivesTheRunAndCancelsLeaveTheFile) {
    test_support::TempDir dir("notify");
    const std::string path = (dir.Path() / "notifications.json").string();
    {
        FileNotificationSchedule s(path);
        s.RequestPermission();
        s.Send(Note(1, "2027-01-02T11:00:00"));
        s.Send(Note(4, "2027-01-09T10:00:00"));
        s.Send(Note(1, "2027-01-02T12:00:00"));  // replaces id 1
        s.Cancel(4);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    FileNotificationSchedule again(path);
    EXPECT_EQ(again.PermissionRequests(), 1);
    const auto all = again.Scheduled();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Id, 1);
    EXPECT_EQ(all[0].Title, "T \"quoted\"");
    EXPECT_EQ(all[0].FireTime, "2027-01-02T12:00:00");
    EXPECT_TRUE(again.IsScheduled(1));
    EXPECT_FALSE(again.IsScheduled(4));
}

TEST(FileNotificationSchedule, ABrokenFileStartsEmptyAndIsReplacedWhole) {
    const char* broken[] = {"{\"Scheduled\": [", "[]", "{\"Scheduled\": 3}",
                            "{\"PermissionRequests\": \"x\", \"Scheduled\": [{\"Id\": \"one\"}]}"};
    for (const char* text : broken) {
        test_support::TempDir dir("notify_bad");
        const std::string path = (dir.Path() / "notifications.json").string();
        std::ofstream(path) << text;
        FileNotificationSchedule s(path);
        EXPECT_TRUE(s.Scheduled().empty()) << text;
        EXPECT_EQ(s.PermissionRequests(), 0) << text;
        s.Send(Note(2, "2027-01-02T22:00:00"));
        EXPECT_EQ(FileNotificationSchedule(path).Scheduled().size(), 1u) << text;
    }
}

}  // namespace

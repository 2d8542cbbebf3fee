#include "game/services/notifications/NotificationsPlan.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<PlannedNotification> Find(const std::vector<PlannedNotification>& plan, NotificationsIds type) {
    for (const PlannedNotification& p : plan)
        if (p.Type == type) return p;
    return std::nullopt;
}

int Zero() { return 0; }

struct EnergyCase {
    int energy;
    std::optional<int64_t> seconds;  // nullopt: no energy notification
};

TEST(NotificationsPlan, EnergyWaitsForWholeRefillsAndOnlyWhenLongEnough) {
    const EnergyCase cases[] = {
        {0, 17 * 120},  // 35 / 2 = 17 refills: the odd point is not waited for
        {20, 7 * 120},  {27, 480},      // exactly the threshold is scheduled
        {28, std::nullopt},             // 3 refills = 360 s, below 480
        {34, std::nullopt}, {35, std::nullopt}, {50, std::nullopt},  // full or over
    };
    for (const EnergyCase& c : cases) {
        NotificationsInputs in;
        in.Energy = c.energy;
        const auto energy = Find(PlanNotifications(in, Zero), NotificationsIds::Energy);
        ASSERT_EQ(energy.has_value(), c.seconds.has_value()) << "energy " << c.energy;
        if (energy) {
            EXPECT_EQ(energy->SecondsFromNow, *c.seconds) << "energy " << c.energy;
            EXPECT_EQ(energy->BigIcon, NotificationICons::big_icon_energy);
        }
    }
}

TEST(NotificationsPlan, ChestsNeedFiveMinutesOrMore) {
    struct ChestCase {
        int64_t seconds;
        bool scheduled;
    };
    const ChestCase cases[] = {{-100, false}, {0, false}, {240, false}, {299, false}, {300, true}, {7200, true}};
    for (const ChestCase& c : cases) {
        NotificationsInputs in;
        in.Energy = 35;
        in.GoldChestSeconds = c.seconds;
        in.DiamondChestSeconds = c.seconds + 1;
        const auto plan = PlanNotifications(in, Zero);
        const auto gold = Find(plan, NotificationsIds::GoldChest);
        const auto diamond = Find(plan, NotificationsIds::DiamondChest);
        ASSERT_EQ(gold.has_value(), c.scheduled) << c.seconds;
        if (gold) {
            EXPECT_EQ(gold->SecondsFromNow, c.seconds);
            EXPECT_EQ(diamond->SecondsFromNow, c.seconds + 1);
            EXPECT_EQ(gold->BigIcon, NotificationICons::big_icon_gol_chest);
            EXPECT_EQ(diamond->BigIcon, NotificationICons::big_icon_diamond_chest);
            EXPECT_EQ(gold->TitleWord, 908);
            EXPECT_EQ(diamond->TextWord, 909);
        }
    }
}

TEST(NotificationsPlan, FourRemindersAtGrowingIntervalsWithFreshPicks) {
    NotificationsInputs in;
    in.Energy = 35;
    int draws = 0;
    // Alternating picks show that the title and the text of one reminder draw apart.
    const auto plan = PlanNotifications(in, [&draws] { return draws++ % 2; });
    const std::pair<NotificationsIds, int64_t> expected[] = {{NotificationsIds::Time1, 3600},
                                                             {NotificationsIds::Time2, 12 * 3600},
                                                             {NotificationsIds::Time3, 24 * 3600},
                                                             {NotificationsIds::Time4, 7 * 24 * 3600}};
    ASSERT_EQ(plan.size(), 4u);  // full energy and no chest waiting: the reminders alone
    for (const auto& [type, seconds] : expected) {
        const auto r = Find(plan, type);
        ASSERT_TRUE(r.has_value()) << Name(type);
        EXPECT_EQ(r->SecondsFromNow, seconds) << Name(type);
        EXPECT_EQ(r->TitleWord, 904) << Name(type);
        EXPECT_EQ(r->TextWord, 907) << Name(type);
        EXPECT_EQ(r->BigIcon, NotificationICons::big_icon_default);
    }
    EXPECT_EQ(draws, 8);
}

}  // namespace

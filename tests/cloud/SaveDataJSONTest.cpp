/*
 * Checks the text form of the cloud record in both directions, with the reason given for each
 * refusal, and the keyed list of values with its ban on repeated keys. Records are written to text
 * and read back, or read from texts written by hand, and the reader reports failure through an
 * empty result and a message.
 */
#include "game/progress/cloud/SaveDataJSON.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(SaveDataJSON, EveryKindComesBackAsItWasIncludingTheDateTimesKind) {
    SaveDataJSON record;
    // The integers include both ends of the 32-bit range, and the name has quotes to escape and a
    // letter outside ASCII.
    record.Items = {
        {"gold_", 120},
        {"pvp_score_", INT_MIN},
        {"jewels_", INT_MAX},
        {"nickname_", std::string("Ann \"the\" Ünter")},
        {"LAST_ENTRY_TO_THE_GAME_UTC", DateTime::FromCivil(2026, 5, 1, 10, 0, 0, DateTimeKind::Utc)},
        {"LAST_ENERGY_GIVE_TIME", DateTime::FromCivil(2026, 5, 1, 12, 0, 0, DateTimeKind::Local)},
        {"ChestsTimersGoldChest", DateTime::FromCivil(2026, 5, 2, 0, 0, 0, DateTimeKind::Unspecified)},
    };
    std::string why;
    std::optional<SaveDataJSON> back = SaveDataJSON::FromText(record.ToText(), why);
    ASSERT_TRUE(back) << why;
    ASSERT_EQ(back->Items.size(), record.Items.size());
    // Compared by index, so the order of the items has to survive as well.
    for (size_t i = 0; i < record.Items.size(); ++i) {
        EXPECT_EQ(back->Items[i].Key, record.Items[i].Key);
        EXPECT_EQ(back->Items[i].Value, record.Items[i].Value) << record.Items[i].Key;
    }
    // Checked on its own, so the result does not depend on whether comparing two date-times looks
    // at their kind. Item 5 is the local one.
    EXPECT_EQ(std::get<DateTime>(back->Items[5].Value).Kind(), DateTimeKind::Local);
}

TEST(SaveDataJSON, ATextThatIsNotSuchARecordIsRefusedWithTheItemAndTheField) {
    const struct {
        const char* text;
        // A part of the reason, which may stand anywhere in the message. Items are numbered from
        // 0. The two out-of-range numbers are the nearest ones that do not fit: 2147483648 is
        // INT_MAX plus one and -2147483649 is INT_MIN minus one.
        const char* why;
    } cases[] = {
        {"", "not JSON"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":1}", "not JSON"},
        {"[]", "no \"Items\" array"},
        {"{\"Items\":{}}", "no \"Items\" array"},
        {"{\"Items\":[1]}", "item 0 has no text \"Key\""},
        {"{\"Items\":[{\"Key\":\"a\",\"Value\":1},{\"Key\":5,\"Value\":1}]}", "item 1 has no text \"Key\""},
        {"{\"Items\":[{\"Key\":\"gold_\"}]}", "item 0 (\"gold_\") has no \"Value\""},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":1.5}]}", "neither an int"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":true}]}", "neither an int"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":null}]}", "neither an int"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":[1]}]}", "neither an int"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":2147483648}]}", "outside the 32-bit range"},
        {"{\"Items\":[{\"Key\":\"gold_\",\"Value\":-2147483649}]}", "outside the 32-bit range"},
        {"{\"Items\":[{\"Key\":\"t\",\"Value\":{\"DateTime\":\"yesterday\"}}]}", "date-time that does not read"},
        {"{\"Items\":[{\"Key\":\"t\",\"Value\":{\"DateTime\":5}}]}", "neither an int"},
    };
    for (const auto& c : cases) {
        // New for each case, so a message left by an earlier one cannot satisfy the check.
        std::string why;
        EXPECT_EQ(SaveDataJSON::FromText(c.text, why), std::nullopt) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
    }
}

TEST(SaveDataJSON, UnknownMembersArePassedOver) {
    std::string why;
    // One unknown member sits beside the list and one inside an item, so both levels are tried.
    auto record = SaveDataJSON::FromText(R"({"Version":2,"Items":[{"Key":"gold_","Value":3,"Note":"x"}]})", why);
    ASSERT_TRUE(record) << why;
    ASSERT_EQ(record->Items.size(), 1u);
    EXPECT_EQ(record->Items[0].Value, SaveDataValue(3));
}

TEST(CloudDictionary, KeepsTheOrderOfAddingAndEachKeyOnce) {
    CloudDictionary d;
    EXPECT_TRUE(d.Add("b", 1));
    EXPECT_TRUE(d.Add("a", std::string("x")));
    // A repeated key is refused, not overwritten: the lookup below still finds 1.
    EXPECT_FALSE(d.Add("b", 2));
    ASSERT_EQ(d.Size(), 2u);
    EXPECT_EQ(d.Items()[0].Key, "b");
    EXPECT_EQ(*d.Find("b"), SaveDataValue(1));
    EXPECT_EQ(d.Find("c"), nullptr);
    d.Clear();
    EXPECT_EQ(d.Size(), 0u);
    // Clearing has to forget the keys too, or this one would still count as taken.
    EXPECT_TRUE(d.Add("b", 3));
}

}  // namespace

#include "outside/cloud/FolderCloudSlots.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
using outside::CloudBehaviour;
using outside::FolderCloudSlots;
using outside::SavedGameMetadata;
using Status = outside::SavedGameRequestStatus;

class FolderCloudSlotsTest : public ::testing::Test {
protected:
    bool SignIn(FolderCloudSlots& slots) {
        std::optional<bool> answer;
        slots.SignIn([&](bool ok) { answer = ok; });
        slots.Pump(0.0);
        return answer.value_or(false);
    }
    std::pair<Status, SavedGameMetadata> Open(FolderCloudSlots& slots, const std::string& name) {
        std::pair<Status, SavedGameMetadata> got{Status::TimeoutError, {}};
        slots.Open(name, [&](Status s, const SavedGameMetadata& m) { got = {s, m}; });
        slots.Pump(0.0);
        return got;
    }
    std::pair<Status, std::vector<uint8_t>> Read(FolderCloudSlots& slots, const SavedGameMetadata& m) {
        std::pair<Status, std::vector<uint8_t>> got{Status::TimeoutError, {}};
        slots.Read(m, [&](Status s, const std::vector<uint8_t>& b) { got = {s, b}; });
        slots.Pump(0.0);
        return got;
    }
    Status Commit(FolderCloudSlots& slots, const SavedGameMetadata& m, std::vector<uint8_t> bytes, int64_t played = 5) {
        Status got = Status::TimeoutError;
        slots.Commit(m, played, "Saved game at now", std::move(bytes), [&](Status s, const SavedGameMetadata&) { got = s; });
        slots.Pump(0.0);
        return got;
    }

    test_support::TempDir temp{"cloud_slots"};
    const fs::path dir = temp.Path();
};

TEST_F(FolderCloudSlotsTest, ACommittedSlotReadsBackInALaterRunWithItsPlayTime) {
    {
        FolderCloudSlots slots(dir.string(), CloudBehaviour::Ok);
        ASSERT_TRUE(SignIn(slots));
        auto [status, slot] = Open(slots, "MainGlobalSave");
        ASSERT_EQ(status, Status::Success);
        EXPECT_EQ(slot.TotalTimePlayedMs, 0);  // never written: an empty slot
        EXPECT_TRUE(Read(slots, slot).second.empty());
        EXPECT_EQ(Commit(slots, slot, {0x00, 0x0A, 0x0D, 0x0B}, 1234), Status::Success);
    }
    EXPECT_FALSE(fs::exists(dir / "MainGlobalSave.slot.tmp"));
    FolderCloudSlots later(dir.string(), CloudBehaviour::Ok);
    ASSERT_TRUE(SignIn(later));
    auto [status, slot] = Open(later, "MainGlobalSave");
    ASSERT_EQ(status, Status::Success);
    EXPECT_EQ(slot.TotalTimePlayedMs, 1234);
    EXPECT_EQ(slot.Description, "Saved game at now");
    EXPECT_EQ(Read(later, slot).second, (std::vector<uint8_t>{0x00, 0x0A, 0x0D, 0x0B}));
}

TEST_F(FolderCloudSlotsTest, EachBehaviourAnswersAsItsServiceWould) {
    {
        FolderCloudSlots writer(dir.string(), CloudBehaviour::Ok);
        ASSERT_TRUE(SignIn(writer));
        ASSERT_EQ(Commit(writer, Open(writer, "MainGlobalSave").second, {1, 2, 3, 4, 5, 6, 7, 8}), Status::Success);
    }
    const struct {
        CloudBehaviour behaviour;
        bool signedIn;
        Status open;
        size_t bytesRead;
    } cases[] = {
        {CloudBehaviour::Ok, true, Status::Success, 8},
        {CloudBehaviour::SignInFail, false, Status::AuthenticationError, 0},
        {CloudBehaviour::Corrupt, true, Status::Success, 4},  // cut short
    };
    for (const auto& c : cases) {
        FolderCloudSlots slots(dir.string(), c.behaviour);
        EXPECT_EQ(SignIn(slots), c.signedIn);
        auto [status, slot] = Open(slots, "MainGlobalSave");
        EXPECT_EQ(status, c.open);
        if (status == Status::Success) {
            EXPECT_EQ(Read(slots, slot).second.size(), c.bytesRead);
        }
        if (!c.signedIn) {
            EXPECT_EQ(Commit(slots, slot, {9}), Status::AuthenticationError);
        }
    }
}

TEST_F(FolderCloudSlotsTest, ASlowServiceAnswersOnlyAfterItsDelay) {
    FolderCloudSlots slots(dir.string(), CloudBehaviour::Slow, 3.0);
    std::optional<bool> answer;
    slots.SignIn([&](bool ok) { answer = ok; });
    slots.Pump(0.0);
    slots.Pump(2.9);
    EXPECT_FALSE(answer);
    slots.Pump(0.2);
    EXPECT_EQ(answer, true);
}

TEST_F(FolderCloudSlotsTest, BadNamesAndDamagedFilesAreRefused) {
    FolderCloudSlots slots(dir.string(), CloudBehaviour::Ok);
    ASSERT_TRUE(SignIn(slots));
    for (const std::string name : {"", "../MainGlobalSave", "a/b", "slot name"})
        EXPECT_EQ(Open(slots, name).first, Status::BadInputError) << name;
    fs::create_directories(dir);
    std::ofstream(dir / "Damaged.slot") << "not a slot";
    EXPECT_EQ(Open(slots, "Damaged").first, Status::InternalError);
}

TEST_F(FolderCloudSlotsTest, AWriteThatCannotLandKeepsNothingHalfWritten) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // The slot folder would have to be inside a plain file.
    FolderCloudSlots slots((dir / "file" / "cloud").string(), CloudBehaviour::Ok);
    ASSERT_TRUE(SignIn(slots));
    auto [status, slot] = Open(slots, "MainGlobalSave");
    ASSERT_EQ(status, Status::Success);
    EXPECT_EQ(Commit(slots, slot, {1, 2}), Status::InternalError);
}

}  // namespace

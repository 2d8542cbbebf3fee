/*
 * Runs the slot manager and the cloud saves built on it against a service that keeps the slot as a
 * file in a temporary folder. Requests are answered only while the service is pumped, so a test
 * asks, pumps, and then reads the slot file or the values its callbacks left. Separate runs of the
 * game are played by building a new service and new saves over the same folder, where only the
 * file carries over. The time comes from the fixture, which makes play time and descriptions
 * exact.
 */
#include "game/progress/cloud/CloudSaves.h"
#include "game/progress/cloud/CloudSlotManager.h"
#include "outside/cloud/FolderCloudSlots.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using outside::CloudBehaviour;
using Status = outside::SavedGameRequestStatus;

// The managers are given a plain pointer to the service, so each test declares the service first:
// locals are destroyed in reverse order, and it then outlives them.
class CloudTest : public ::testing::Test {
protected:
    // The returned function reads the fixture's time at each call, so moving it forward later is
    // seen by managers already built.
    std::function<DateTime()> Clock() {
        return [this] { return now; };
    }
    // The slot file's bytes after its header.
    std::string SlotBody() const {
        // Binary mode keeps the bytes as they are; translated line ends could change the body or
        // hide the blank line that ends the header.
        std::ifstream in(dir / "MainGlobalSave.slot", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first blank line ends the header, so a body may contain blank lines itself. A
        // missing file reads as empty text, has no blank line and gives an empty body.
        const size_t body = text.find("\n\n");
        return body == std::string::npos ? std::string() : text.substr(body + 2);
    }
    std::string SlotHeader() const {
        std::ifstream in(dir / "MainGlobalSave.slot", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Without a blank line find returns npos, and the whole text is returned.
        return text.substr(0, text.find("\n\n"));
    }
    // Passes no time, which is enough for a service without a delay. Several rounds are needed
    // because one answer can lead to the next request, as when a sign-in is followed by opening
    // the slot.
    static void Pumps(outside::CloudSlotService& s, int n) {
        for (int i = 0; i < n; ++i) s.Pump(0.0);
    }
    // The record text in the slot, "?" when it does not read.
    std::string SlotText() const {
        std::string why;
        const std::string body = SlotBody();
        return CloudSaves::ByteArrayToObject({body.begin(), body.end()}, why).value_or("?");
    }
    // An earlier run where the player saved from the settings.
    void SaveInAnEarlierRun(const std::string& record) {
        // Service and saves end with this function, as they would when the game quits, and leave
        // only the file behind.
        outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Ok);
        CloudSaves saves(&service, Clock());
        saves.SendDataToCloudOnRequest(record);
        Pumps(service, 4);
    }
    // A fresh installation's restore: how often the data arrived, and the record.
    struct Restored {
        int loaded = 0;
        std::optional<std::string> record;
        std::string why;
    };
    Restored RestoreRun(CloudBehaviour behaviour) {
        outside::FolderCloudSlots service(dir.string(), behaviour);
        CloudSaves saves(&service, Clock());
        Restored r;
        // Attached before the restore starts, so no event can be missed.
        saves.OnDataLoaded.Add([&] { ++r.loaded; });
        saves.Initialize();
        Pumps(service, 4);
        r.record = saves.GetDataFromCloud(&r.why);
        return r;
    }

    test_support::TempDir temp{"cloud"};
    // Initialised from the member above, so the two must stay in this order.
    const fs::path dir = temp.Path();
    DateTime now = DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Local);
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(CloudTest, WithoutASignInReadsFailAndWritesAreDropped) {
    outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Ok);
    CloudSlotManager slots(&service, Clock());
    slots.Initialize(false);
    // Starts out empty, so the comparison below also proves that the callback was called at all.
    std::optional<Status> read;
    slots.ReadSaveData(CloudSlotManager::DEFAULT_SAVE_NAME, [&](Status s, const std::vector<uint8_t>&) { read = s; });
    slots.WriteSaveData(Bytes("x"));
    Pumps(service, 3);
    EXPECT_EQ(read, Status::AuthenticationError);
    EXPECT_FALSE(fs::exists(dir / "MainGlobalSave.slot"));
}

TEST_F(CloudTest, AWriteOpensTheSlotOnceAndCountsThePlayTimeBetweenCommits) {
    outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Ok);
    CloudSlotManager slots(&service, Clock());
    slots.Initialize(false);
    bool signedIn = false;
    slots.Auth([&](bool ok) { signedIn = ok; });
    Pumps(service, 1);
    ASSERT_TRUE(signedIn);

    // From 10:00:00 to 10:01:30: 90 s, or the 90000 ms expected in the header.
    now = now.AddSeconds(90);
    slots.WriteSaveData(Bytes("first"));
    // Had this been taken as a write, the slot would end up empty instead of holding the first
    // text.
    slots.WriteSaveData({});  // nothing to write
    Pumps(service, 3);
    EXPECT_EQ(SlotBody(), "first");
    EXPECT_NE(SlotHeader().find("played_ms 90000"), std::string::npos) << SlotHeader();
    EXPECT_NE(SlotHeader().find("description Saved game at 2026-05-01 10:01:30"), std::string::npos) << SlotHeader();

    // The play time adds up over commits: 90 s and 30 s give 120000 ms, not 30000.
    now = now.AddSeconds(30);
    slots.WriteSaveData(Bytes("second"));
    // One round fewer than for the first write, because the slot is already open.
    Pumps(service, 2);
    EXPECT_EQ(SlotBody(), "second");
    EXPECT_NE(SlotHeader().find("played_ms 120000"), std::string::npos) << SlotHeader();
}

TEST_F(CloudTest, WritesInQuickSuccessionWaitForEachOtherAndTheNewestLandsLast) {
    outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Slow, 1.0);
    CloudSlotManager slots(&service, Clock());
    slots.Initialize(false);
    slots.Auth(nullptr);
    service.Pump(1.0);
    // Sign-in takes its second as well; without it the writes below would be dropped, not queued.
    ASSERT_TRUE(slots.IsAuthenticated());

    slots.WriteSaveData(Bytes("one"));   // opens the slot: the answer is a second away
    slots.WriteSaveData(Bytes("two"));   // waits for it ...
    slots.WriteSaveData(Bytes("three"));  // ... and gives way to the newest
    for (int i = 0; i < 6; ++i) service.Pump(1.0);
    EXPECT_EQ(SlotBody(), "three");
}

TEST_F(CloudTest, TheCloudSavesRestoreWhatAnEarlierRunWroteAndAnEmptySlotRaisesNothing) {
    EXPECT_EQ(RestoreRun(CloudBehaviour::Ok).loaded, 0);  // nothing in the slot yet
    const std::string record = R"({"Items":[{"Key":"gold_","Value":500}]})";
    SaveInAnEarlierRun(record);
    Restored r = RestoreRun(CloudBehaviour::Ok);
    EXPECT_EQ(r.loaded, 1);
    EXPECT_EQ(r.record, record);
}

TEST_F(CloudTest, ASaveTheSettingsAskForSignsInFirstAndOneAtQuitDoesNot) {
    const struct {
        CloudBehaviour behaviour;
        bool onRequest;
        bool written;
    } cases[] = {
        {CloudBehaviour::Ok, false, false},
        {CloudBehaviour::Ok, true, true},
        {CloudBehaviour::SignInFail, true, false},
    };
    for (const auto& c : cases) {
        // The second case leaves a slot file behind, which would make the failed sign-in of the
        // third look like a successful write.
        fs::remove_all(dir);
        outside::FolderCloudSlots service(dir.string(), c.behaviour);
        CloudSaves saves(&service, Clock());
        if (c.onRequest) {
            saves.SendDataToCloudOnRequest("old");
            saves.SendDataToCloudOnRequest("asked");  // while signing in: the newest is written
        } else {
            // Nobody has signed in, and a save of this kind does not start it, so the text is
            // dropped.
            saves.SendDataToCloud("asked");
        }
        Pumps(service, 4);
        EXPECT_EQ(fs::exists(dir / "MainGlobalSave.slot"), c.written) << c.onRequest;
        if (c.written) {
            EXPECT_EQ(SlotText(), "asked");
        }
    }
}

TEST_F(CloudTest, ASlotThatCannotBeOpenedEndsTheRestoreWithNothing) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service looks at it.
    std::ofstream(dir / "MainGlobalSave.slot") << "not a slot file";
    outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Ok);
    CloudSaves saves(&service, Clock());
    int loaded = 0;
    saves.OnDataLoaded.Add([&] { ++loaded; });
    saves.Initialize();
    Pumps(service, 4);
    EXPECT_EQ(loaded, 0);
    // The failure has to end the restore as well. If the flag stayed set, later saves at quit
    // would be held back, as the last test shows for a restore in progress.
    EXPECT_FALSE(saves.IsRestoring());
}

TEST_F(CloudTest, BytesCutShortRaiseTheEventButGiveNoRecord) {
    SaveInAnEarlierRun(R"({"Items":[]})");
    // Only this second run has the damage; the slot itself was written intact. The event says that
    // bytes arrived, and they are decoded when the record is asked for, which is where the refusal
    // and its reason come from.
    Restored r = RestoreRun(CloudBehaviour::Corrupt);
    EXPECT_EQ(r.loaded, 1);
    EXPECT_EQ(r.record, std::nullopt);
    EXPECT_NE(r.why.find("byte "), std::string::npos) << r.why;
}

TEST_F(CloudTest, SavesAtQuitNeverOverwriteASlotBeingRestoredOrOneWhoseRecordWasRefused) {
    SaveInAnEarlierRun("player's progress");
    outside::FolderCloudSlots service(dir.string(), CloudBehaviour::Slow, 1.0);
    CloudSaves saves(&service, Clock());
    saves.Initialize();
    service.Pump(1.0);  // signed in; the slot is being opened
    ASSERT_TRUE(saves.Slots().IsAuthenticated());
    EXPECT_TRUE(saves.IsRestoring());
    // Sign-in is already done at this point, so it is the restore in progress that keeps this text
    // out of the slot.
    saves.SendDataToCloud("fresh installation");
    for (int i = 0; i < 4; ++i) service.Pump(1.0);
    EXPECT_FALSE(saves.IsRestoring());
    EXPECT_EQ(SlotText(), "player's progress");

    // The restore is over by now, so the protection alone has to stop the next save.
    saves.ProtectSlot();
    saves.SendDataToCloud("fresh installation");
    for (int i = 0; i < 4; ++i) service.Pump(1.0);
    EXPECT_EQ(SlotText(), "player's progress");
    // A save the player asks for goes through in spite of the protection.
    saves.SendDataToCloudOnRequest("asked for");
    for (int i = 0; i < 4; ++i) service.Pump(1.0);
    EXPECT_EQ(SlotText(), "asked for");
}

}  // namespace

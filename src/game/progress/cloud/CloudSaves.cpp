/*
 * Moves the save record between the game and one cloud slot. Outgoing text is wrapped into the
 * slot's bytes and handed to the slot manager; incoming bytes are kept in _data, announced, and
 * decoded only when GetDataFromCloud asks for them. The restore and the requested save share one
 * sign-in: what each wants done afterwards waits in _loadAfterSignIn and _recordAfterSignIn until
 * OnSignedIn takes it.
 */
#include "game/progress/cloud/CloudSaves.h"

#include "engine/log/Log.h"
#include "game/progress/cloud/SlotEnvelope.h"

#include <utility>

CloudSaves::CloudSaves(outside::CloudSlotService* service, std::function<engine::DateTime()> now)
    : _slots(service, std::move(now)) {}

void CloudSaves::Initialize() {
    // Both flags are set before SignIn because the answer can come inside that call: without a
    // service, Auth reports false at once, and OnSignedIn must then find them to clear them.
    _loadAfterSignIn = true;
    _restoring = true;
    SignIn();
}

void CloudSaves::TryLoadData() {
    _slots.ReadSaveData(CloudSlotManager::DEFAULT_SAVE_NAME,
                        [this](CloudSlotManager::Status status, const std::vector<uint8_t>& bytes) {
                            if (status != CloudSlotManager::Status::Success)
                                engine::Log::Warning(std::string("cloud: reading the slot failed: ") +
                                                     outside::StatusName(status));
                            // An empty slot was never written: nothing to restore.
                            else if (!bytes.empty())
                                SetData(bytes);
                            // Cleared for every status, and only after SetData has returned, so an
                            // automatic save cannot slip in before the restored bytes are stored.
                            _restoring = false;
                        });
}

void CloudSaves::SetData(std::vector<uint8_t> bytes) {
    // Stored before the event is raised, so a listener that calls GetDataFromCloud gets the new
    // bytes.
    _data = std::move(bytes);
    OnDataLoaded.Raise();
}

void CloudSaves::SendDataToCloud(const std::string& record) {
    if (_restoring || _slotProtected) {
        engine::Log::Info(_restoring ? "cloud: the slot is still being read; this save stays on the device"
                                     : "cloud: the slot keeps the record that did not read; this save stays on the device");
        return;
    }
    Write(record);
}

void CloudSaves::Write(const std::string& record) { _slots.WriteSaveData(ObjectToByteArray(record)); }

void CloudSaves::SendDataToCloudOnRequest(const std::string& record) {
    if (_slots.IsAuthenticated()) {
        // Calls Write directly, past the _restoring and _slotProtected checks that hold back
        // SendDataToCloud.
        Write(record);
        return;
    }
    _recordAfterSignIn = record;
    SignIn();
}

void CloudSaves::SignIn() {
    if (!_slots.IsInitialized()) _slots.Initialize(true);
    if (_slots.IsSigningIn()) return;  // the sign-in under way does what was asked meanwhile
    _slots.Auth([this](bool success) { OnSignedIn(success); });
}

void CloudSaves::OnSignedIn(bool success) {
    const bool load = std::exchange(_loadAfterSignIn, false);
    std::optional<std::string> record = std::move(_recordAfterSignIn);
    // A moved-from optional still counts as holding a value; without the reset the next sign-in
    // would write a record again.
    _recordAfterSignIn.reset();
    if (!success) {
        if (record) engine::Log::Warning("cloud: not signed in; the progress was not saved to the cloud");
        _restoring = false;
        return;
    }
    if (load) TryLoadData();
    if (record) Write(*record);
}

std::optional<std::string> CloudSaves::GetDataFromCloud(std::string* why) const {
    std::string reason = "no data was restored";
    std::optional<std::string> text;
    // Decoding replaces the preset reason when it fails, so the preset text is reported only when
    // there are no bytes.
    if (!_data.empty()) text = ByteArrayToObject(_data, reason);
    if (!text && why) *why = reason;
    return text;
}

std::vector<uint8_t> CloudSaves::ObjectToByteArray(const std::string& text) { return slot_envelope::Encode(text); }

std::optional<std::string> CloudSaves::ByteArrayToObject(const std::vector<uint8_t>& bytes, std::string& why) {
    return slot_envelope::Decode(bytes, why);
}

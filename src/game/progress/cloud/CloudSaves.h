#pragma once
// The cloud saves on the service object: the save record to and from the player's
// cloud slot "MainGlobalSave". The record text travels in the slot's byte layout
// (SlotEnvelope.h); restored bytes raise OnDataLoaded, and the save store reads them
// back with GetDataFromCloud().
//
// Failures never reach the callers: a refused sign-in, a failed read or write ends
// quietly (logged), and the game goes on with what it has.
#include "engine/scene/Component.h"
#include "game/core/GuardedEvent.h"
#include "game/progress/cloud/CloudSlotManager.h"

#include <optional>
#include <string>
#include <vector>

class CloudSaves : public engine::Component {
public:
    CloudSaves(outside::CloudSlotService* service, std::function<engine::DateTime()> now);

    GuardedEvent<> OnDataLoaded{"CloudSaves.OnDataLoaded"};

    // Signs in; once signed in, reads the slot (TryLoadData). Only the restore of a
    // fresh installation starts it.
    void Initialize();
    void TryLoadData();
    // The record goes to the slot when the player is signed in, else nowhere (the
    // save at quit). Nor while the slot is being read for a restore, nor after its
    // record was refused: a fresh installation's empty progress never overwrites
    // the player's cloud save.
    void SendDataToCloud(const std::string& record);
    // The restored record did not read; only a save the player asks for may replace it.
    void ProtectSlot() { _slotProtected = true; }
    // The restore has signed in and is reading the slot.
    bool IsRestoring() const { return _restoring; }
    // The player asked for it (the settings menu): signs in first when needed, then
    // writes. Asked again while signing in, the newest record is the one written.
    void SendDataToCloudOnRequest(const std::string& record);
    // The record text of the restored bytes; nullopt when there are none or they do
    // not read (then `why`, when given, says what is wrong).
    std::optional<std::string> GetDataFromCloud(std::string* why = nullptr) const;

    static std::vector<uint8_t> ObjectToByteArray(const std::string& text);
    static std::optional<std::string> ByteArrayToObject(const std::vector<uint8_t>& bytes, std::string& why);

    // The last bytes restored from the slot; setting them raises OnDataLoaded.
    const std::vector<uint8_t>& Data() const { return _data; }
    void SetData(std::vector<uint8_t> bytes);

    CloudSlotManager& Slots() { return _slots; }

private:
    void SignIn();
    void Write(const std::string& record);
    void OnSignedIn(bool success);

    CloudSlotManager _slots;
    std::vector<uint8_t> _data;
    bool _loadAfterSignIn = false;
    bool _restoring = false;
    bool _slotProtected = false;
    std::optional<std::string> _recordAfterSignIn;
};

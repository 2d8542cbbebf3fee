#pragma once
// The game's side of the cloud save service: sign-in, and the open, read and write
// of a named slot. One per service object (not global), so a test can run two games.
//
// Writes are kept in order: a write asked for while another is still on its way
// waits for it, and only the newest waiting bytes are written, so two saves in quick
// succession never both open the slot before either commits.
#include "engine/time/DateTime.h"
#include "outside/cloud/CloudSlotService.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CloudSlotManager {
public:
    using Status = outside::SavedGameRequestStatus;
    using OnRead = std::function<void(Status, const std::vector<uint8_t>&)>;
    static constexpr const char* DEFAULT_SAVE_NAME = "MainGlobalSave";

    // service may be nullptr (no cloud save service on this device): nothing signs in.
    CloudSlotManager(outside::CloudSlotService* service, std::function<engine::DateTime()> now);

    // Play time counts from here; `debug` writes the service's answers to the log.
    void Initialize(bool debug);
    bool IsInitialized() const { return _initialized; }
    void Auth(std::function<void(bool success)> onAuth);
    bool IsAuthenticated() const;
    // A sign-in is on its way.
    bool IsSigningIn() const { return _signingIn; }

    void OpenSaveData(const std::string& name, outside::CloudSlotService::OnOpen onOpen);
    // Opens the slot and reads its bytes; a failed open is answered with its status and
    // no bytes, so the caller knows the read is over.
    void ReadSaveData(const std::string& name, OnRead onRead);
    // Dropped when not signed in or when bytes is empty.
    void WriteSaveData(std::vector<uint8_t> bytes);

    // The slot as last opened or committed in this run.
    std::optional<outside::SavedGameMetadata> currentMetadata;
    engine::DateTime startDateTime;

private:
    void Commit(std::vector<uint8_t> bytes);
    void WriteDone();

    outside::CloudSlotService* _service;
    outside::CloudSlotService* savedGameClient = nullptr;  // set by a successful sign-in
    std::function<engine::DateTime()> _now;
    bool _initialized = false;
    bool _debug = false;
    bool _signingIn = false;
    bool _writing = false;
    std::optional<std::vector<uint8_t>> _nextWrite;
};

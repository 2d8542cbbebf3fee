/*
 * Signs in to the cloud service and opens, reads and writes slots through it. A successful sign-in
 * sets savedGameClient, which every later request checks through IsAuthenticated. A write marks
 * _writing, opens the slot if its metadata is not yet known, commits, and ends in WriteDone, which
 * starts the waiting write if there is one. Initialize should come before the first write, because
 * play time is measured from the startDateTime it sets.
 */
#include "game/progress/cloud/CloudSlotManager.h"

#include "engine/log/Log.h"

namespace {

int64_t MillisecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    // A clock set back between the two moments counts as 0, so it cannot reduce the total play
    // time. Parts of a millisecond are dropped.
    const int64_t ticks = to.Ticks() - from.Ticks();
    return ticks > 0 ? ticks / (engine::DateTime::kTicksPerSecond / 1000) : 0;
}

// "Saved game at 2026-05-01 10:00:00": the slot's description in the player's local time.
std::string SavedAt(const engine::DateTime& local) {
    std::string iso = local.ToIsoString();  // 2026-05-01T10:00:00.0000000+02:00
    // Characters 0 to 9 are the date and 11 to 18 the time; the T between them, the fraction and
    // the offset are left out.
    return "Saved game at " + iso.substr(0, 10) + " " + iso.substr(11, 8);
}

}  // namespace

CloudSlotManager::CloudSlotManager(outside::CloudSlotService* service, std::function<engine::DateTime()> now)
    : _service(service), _now(std::move(now)) {}

void CloudSlotManager::Initialize(bool debug) {
    _initialized = true;
    _debug = debug;
    startDateTime = _now();
}

void CloudSlotManager::Auth(std::function<void(bool)> onAuth) {
    if (!_service) {
        engine::Log::Info("cloud: this device has no cloud save service; nothing signs in");
        if (onAuth) onAuth(false);
        return;
    }
    _signingIn = true;
    _service->SignIn([this, onAuth = std::move(onAuth)](bool success) {
        // The flag and the client are settled before onAuth runs, because the callback may read or
        // write the slot straight away. The manager must still exist when the service answers,
        // since the lambda holds this.
        _signingIn = false;
        if (success) savedGameClient = _service;
        if (onAuth) onAuth(success);
    });
}

// The service is asked each time, so a player who signs out after a successful sign-in no longer
// counts as authenticated.
bool CloudSlotManager::IsAuthenticated() const { return savedGameClient && savedGameClient->IsSignedIn(); }

void CloudSlotManager::OpenSaveData(const std::string& name, outside::CloudSlotService::OnOpen onOpen) {
    if (!IsAuthenticated()) {
        if (onOpen) onOpen(Status::AuthenticationError, {});
        return;
    }
    savedGameClient->Open(name, std::move(onOpen));
}

void CloudSlotManager::ReadSaveData(const std::string& name, OnRead onRead) {
    if (!IsAuthenticated()) {
        if (onRead) onRead(Status::AuthenticationError, {});
        return;
    }
    OpenSaveData(name, [this, onRead = std::move(onRead)](Status status, const outside::SavedGameMetadata& slot) {
        if (status != Status::Success) {
            if (onRead) onRead(status, {});
            return;
        }
        // Remembering the metadata lets a later write commit without opening the slot again.
        currentMetadata = slot;
        savedGameClient->Read(slot, onRead);
    });
}

void CloudSlotManager::WriteSaveData(std::vector<uint8_t> bytes) {
    if (!IsAuthenticated() || bytes.empty()) return;
    if (_writing) {
        // Replaces bytes already waiting: with A on its way, asking for B and then C writes A and
        // C.
        _nextWrite = std::move(bytes);
        return;
    }
    _writing = true;
    if (currentMetadata) {
        Commit(std::move(bytes));
        return;
    }
    OpenSaveData(DEFAULT_SAVE_NAME, [this, bytes = std::move(bytes)](Status status, const outside::SavedGameMetadata& slot) mutable {
        if (status != Status::Success) {
            engine::Log::Warning(std::string("Cloud data write status: ") + outside::StatusName(status));
            // A failed open must also end the write, or _writing would stay set and later saves
            // would only wait.
            WriteDone();
            return;
        }
        if (_debug) engine::Log::Debug(std::string("Cloud data write status: ") + outside::StatusName(status));
        currentMetadata = slot;
        Commit(std::move(bytes));
    });
}

void CloudSlotManager::Commit(std::vector<uint8_t> bytes) {
    const engine::DateTime now = _now();
    // The slot's total so far plus the time since startDateTime: 60000 ms stored and 30 seconds
    // played since give 90000.
    const int64_t played = currentMetadata->TotalTimePlayedMs + MillisecondsBetween(startDateTime, now);
    savedGameClient->Commit(*currentMetadata, played, SavedAt(now), std::move(bytes),
                            [this](Status status, const outside::SavedGameMetadata& slot) {
                                if (_debug) engine::Log::Debug(std::string("Cloud data commit status: ") + outside::StatusName(status));
                                currentMetadata = slot;
                                WriteDone();
                            });
    // The next commit measures from here; otherwise the span just sent would be counted again.
    startDateTime = now;
}

void CloudSlotManager::WriteDone() {
    // Must be cleared before WriteSaveData is called below, which would otherwise put the bytes
    // back into the waiting place.
    _writing = false;
    if (!_nextWrite) return;
    std::vector<uint8_t> next = std::move(*_nextWrite);
    _nextWrite.reset();
    WriteSaveData(std::move(next));
}

#pragma once
// The platform's cloud save service as the game sees it: a signed-in player's named
// slots of bytes, each with the total time played and a description. Every answer
// comes through a callback that Pump() runs on the caller's thread (the frame loop),
// never inside the call that asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace outside {

enum class SavedGameRequestStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

const char* StatusName(SavedGameRequestStatus status);

struct SavedGameMetadata {
    std::string Filename;
    bool IsOpen = false;
    int64_t TotalTimePlayedMs = 0;
    std::string Description;
};

class CloudSlotService {
public:
    using OnOpen = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using OnRead = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;

    virtual ~CloudSlotService() = default;

    virtual void SignIn(std::function<void(bool signedIn)> onAuth) = 0;
    virtual bool IsSignedIn() const = 0;
    // A slot that was never written opens empty (no bytes, no time played).
    virtual void Open(const std::string& name, OnOpen onOpen) = 0;
    virtual void Read(const SavedGameMetadata& slot, OnRead onRead) = 0;
    // Replaces the slot's bytes and metadata; the answer carries the new metadata.
    virtual void Commit(const SavedGameMetadata& slot, int64_t totalPlayedMs, const std::string& description,
                        std::vector<uint8_t> bytes, OnOpen onCommit) = 0;
    // Runs the answers that are due after `elapsedSeconds` more have passed.
    virtual void Pump(double elapsedSeconds) = 0;
};

}  // namespace outside

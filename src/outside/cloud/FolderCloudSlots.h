#pragma once
// The desktop's cloud save service: each slot is a file in one folder (the driver's
// --cloud-dir), written whole or not at all (a temporary file, fsync, rename). The
// behaviour picks the outcomes a phone's service has, so every flow can be reached:
//   Ok          sign-in succeeds; answers come on the next Pump
//   SignInFail  the player is never signed in: reads and writes report
//               AuthenticationError
//   Slow        as Ok, but every answer arrives `slowSeconds` later
//   Corrupt     as Ok, but a read hands back the slot's bytes cut short, as a broken
//               download would
#include "outside/cloud/CloudSlotService.h"

#include <optional>
#include <string>
#include <vector>

namespace outside {

enum class CloudBehaviour { Ok, SignInFail, Slow, Corrupt };

// "ok", "signin-fail", "slow", "corrupt"; nullopt for any other text.
std::optional<CloudBehaviour> CloudBehaviourFromName(const std::string& name);

class FolderCloudSlots : public CloudSlotService {
public:
    FolderCloudSlots(std::string folder, CloudBehaviour behaviour, double slowSeconds = 3.0);

    void SignIn(std::function<void(bool signedIn)> onAuth) override;
    bool IsSignedIn() const override { return _signedIn; }
    void Open(const std::string& name, OnOpen onOpen) override;
    void Read(const SavedGameMetadata& slot, OnRead onRead) override;
    void Commit(const SavedGameMetadata& slot, int64_t totalPlayedMs, const std::string& description,
                std::vector<uint8_t> bytes, OnOpen onCommit) override;
    void Pump(double elapsedSeconds) override;

    // The file that holds a slot.
    std::string SlotPath(const std::string& name) const;

private:
    struct SlotFile {
        SavedGameMetadata metadata;
        std::vector<uint8_t> bytes;
    };
    struct Reply {
        double dueIn = 0.0;
        std::function<void()> run;
    };

    void Answer(std::function<void()> run);
    // nullopt: the file exists and cannot be read (logged); a missing file is an
    // empty slot.
    std::optional<SlotFile> Load(const std::string& name) const;
    bool Store(const std::string& name, const SlotFile& slot) const;

    std::string _folder;
    CloudBehaviour _behaviour;
    double _slowSeconds;
    bool _signedIn = false;
    std::vector<Reply> _replies;
};

}  // namespace outside

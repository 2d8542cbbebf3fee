/*
 * Keeps each slot in a file of its own, a short text header followed by raw bytes, and answers
 * like a remote service. Open, Read and Commit check sign-in, then the slot name, and do their
 * disk work inside the call; the result is queued by Answer and handed over by a later Pump.
 * Sign-in takes effect only when its own answer runs, so a request made before that Pump gets
 * AuthenticationError. Open has to come before Read and Commit, which refuse metadata whose IsOpen
 * is false.
 */
#include "outside/cloud/FolderCloudSlots.h"

#include "outside/files/ReplaceWhole.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace outside {
namespace {

constexpr const char* kMagic = "AnvilArcCloudSlot 1";
// A slot holds one save record; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxSlotBytes = 16u << 20;

// The name becomes part of a file path, so a '/' or '.' must not get through: "../a" fails at its
// first character.
bool ValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // can be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The folder's entry for the renamed file reaches the disk too.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the rename has already happened, so Store still reports success when the folder
    // cannot be opened.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The description takes one header line. A line break in it would start another header line, and
// two in a row would end the header early; "a\n\nb" becomes "a", two spaces, "b".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

const char* StatusName(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    return "Unknown";
}

std::optional<CloudBehaviour> CloudBehaviourFromName(const std::string& name) {
    if (name == "ok") return CloudBehaviour::Ok;
    if (name == "signin-fail") return CloudBehaviour::SignInFail;
    if (name == "slow") return CloudBehaviour::Slow;
    if (name == "corrupt") return CloudBehaviour::Corrupt;
    return std::nullopt;
}

FolderCloudSlots::FolderCloudSlots(std::string folder, CloudBehaviour behaviour, double slowSeconds)
    : _folder(std::move(folder)), _behaviour(behaviour), _slowSeconds(slowSeconds) {}

std::string FolderCloudSlots::SlotPath(const std::string& name) const { return _folder + "/" + name + ".slot"; }

void FolderCloudSlots::Answer(std::function<void()> run) {
    _replies.push_back({_behaviour == CloudBehaviour::Slow ? _slowSeconds : 0.0, std::move(run)});
}

void FolderCloudSlots::Pump(double elapsedSeconds) {
    // Due answers are moved out before the first one runs: a callback that calls Open or Read
    // appends to _replies, which would invalidate the iterator.
    std::vector<std::function<void()>> due;
    for (auto it = _replies.begin(); it != _replies.end();) {
        it->dueIn -= elapsedSeconds;
        // The small tolerance absorbs rounding: 3.0 seconds counted down in steps of 0.1 may end a
        // hair above zero and would otherwise wait one more frame.
        if (it->dueIn <= 1e-9) {
            due.push_back(std::move(it->run));
            it = _replies.erase(it);
        } else {
            ++it;
        }
    }
    // Answers that ask again queue for a later Pump.
    for (auto& run : due) run();
}

void FolderCloudSlots::SignIn(std::function<void(bool)> onAuth) {
    const bool success = _behaviour != CloudBehaviour::SignInFail;
    Answer([this, success, onAuth = std::move(onAuth)] {
        _signedIn = success;
        if (!success) engine::Log::Info("cloud: sign-in refused (the player is not signed in)");
        if (onAuth) onAuth(success);
    });
}

void FolderCloudSlots::Open(const std::string& name, OnOpen onOpen) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    SavedGameMetadata metadata;
    if (!_signedIn) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!ValidSlotName(name)) {
        engine::Log::Warning("cloud: '" + name + "' is not a slot name");
        status = SavedGameRequestStatus::BadInputError;
    } else if (auto slot = Load(name)) {
        metadata = slot->metadata;
        // The file stores only the played time and the description, so the name and the open flag
        // are set here; Read and Commit depend on both.
        metadata.Filename = name;
        metadata.IsOpen = true;
    } else {
        status = SavedGameRequestStatus::InternalError;
    }
    Answer([status, metadata, onOpen = std::move(onOpen)] {
        if (onOpen) onOpen(status, metadata);
    });
}

void FolderCloudSlots::Read(const SavedGameMetadata& slot, OnRead onRead) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::vector<uint8_t> bytes;
    if (!_signedIn) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!slot.IsOpen || !ValidSlotName(slot.Filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else if (auto stored = Load(slot.Filename)) {
        bytes = std::move(stored->bytes);
        // The status stays Success, so the caller has to notice the damage from the bytes: 101
        // stored bytes come back as 50.
        if (_behaviour == CloudBehaviour::Corrupt) bytes.resize(bytes.size() / 2);
    } else {
        status = SavedGameRequestStatus::InternalError;
    }
    Answer([status, bytes = std::move(bytes), onRead = std::move(onRead)] {
        if (onRead) onRead(status, bytes);
    });
}

void FolderCloudSlots::Commit(const SavedGameMetadata& slot, int64_t totalPlayedMs, const std::string& description,
                              std::vector<uint8_t> bytes, OnOpen onCommit) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    SlotFile file;
    // Starting from the caller's metadata keeps Filename and IsOpen, so the metadata in a
    // successful answer can go straight into the next Commit. After a failure the caller gets its
    // own metadata back unchanged.
    file.metadata = slot;
    file.metadata.TotalTimePlayedMs = totalPlayedMs;
    file.metadata.Description = OneLine(description);
    file.bytes = std::move(bytes);
    if (!_signedIn) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!slot.IsOpen || !ValidSlotName(slot.Filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else if (!Store(slot.Filename, file)) {
        status = SavedGameRequestStatus::InternalError;
    }
    // The slot is written now; only the answer waits (a slow network still keeps
    // what was committed before the game ends).
    SavedGameMetadata answer = status == SavedGameRequestStatus::Success ? file.metadata : slot;
    Answer([status, answer, onCommit = std::move(onCommit)] {
        if (onCommit) onCommit(status, answer);
    });
}

std::optional<FolderCloudSlots::SlotFile> FolderCloudSlots::Load(const std::string& name) const {
    const std::string path = SlotPath(name);
    SlotFile slot;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return slot;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size is checked before reading, so an oversized file is never pulled into memory.
    if (ec || size > kMaxSlotBytes) {
        engine::Log::Warning("cloud: " + path + " cannot be read or is larger than a slot can be");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the first blank line ends the header; the slot's bytes may contain more of them.
    const size_t end = text.find("\n\n");
    std::istringstream header(end == std::string::npos ? std::string() : text.substr(0, end));
    std::string magic, line;
    std::getline(header, magic);
    bool played = false;
    while (std::getline(header, line)) {
        // A match at position 0 means the line starts with the key, and 10 is the key's length
        // with its space: "played_ms 60000" gives 60000. Unknown keys are passed over.
        if (line.rfind("played_ms ", 0) == 0) {
            // stoll throws when there are no digits or the number does not fit; either way the
            // slot is refused below, as it is for a negative time.
            try {
                slot.metadata.TotalTimePlayedMs = std::stoll(line.substr(10));
                played = slot.metadata.TotalTimePlayedMs >= 0;
            } catch (...) {
                played = false;
            }
        } else if (line.rfind("description ", 0) == 0) {
            slot.metadata.Description = line.substr(12);
        }
    }
    if (end == std::string::npos || magic != kMagic || !played) {
        engine::Log::Warning("cloud: " + path + " is not a slot file (header or played_ms unreadable)");
        return std::nullopt;
    }
    slot.bytes.assign(text.begin() + static_cast<std::ptrdiff_t>(end + 2), text.end());
    return slot;
}

bool FolderCloudSlots::Store(const std::string& name, const SlotFile& slot) const {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    // Load reads this layout back, so the two must change together. One minute played gives the
    // lines "AnvilArcCloudSlot 1", "played_ms 60000" and "description ...", then a blank line and
    // the bytes.
    std::string data = std::string(kMagic) + "\nplayed_ms " + std::to_string(slot.metadata.TotalTimePlayedMs) +
                       "\ndescription " + slot.metadata.Description + "\n\n";
    data.append(slot.bytes.begin(), slot.bytes.end());
    const std::string path = SlotPath(name);
    if (!ReplaceWhole(path, data)) {
        engine::Log::Error("cloud: writing " + path + " failed (" + std::strerror(errno) + "); the slot keeps what it had");
        return false;
    }
    // This comes after the rename, because it is the new folder entry that has to reach the disk.
    SyncFolder(_folder);
    return true;
}

}  // namespace outside

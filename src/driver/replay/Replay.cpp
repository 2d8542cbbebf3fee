/*
 * Plays a tape back against the live game. The tape is read, merged with the replay's own options
 * and checked against this build, data and saves before a session exists. Each frame then goes
 * through the same steps: apply its acts, run it, compare its digest. Random seed and network
 * state are process-wide, so they are pinned before the session starts.
 */
#include "driver/replay/Replay.h"

#include "driver/Inputs.h"
#include "driver/Runner.h"
#include "driver/Session.h"
#include "driver/replay/Fingerprint.h"
#include "driver/replay/FrameDigest.h"
#include "driver/replay/Tape.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/StopSignal.h"
#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "game/core/RandomSeed.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace driver {
namespace fs = std::filesystem;
namespace {

std::optional<Tape> ReadRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("replay: cannot read the recording " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    ReadTapeResult read = ReadTape(text.str());
    if (read.error) {
        engine::Log::Error("replay " + path + ": " + *read.error);
        return std::nullopt;
    }
    // Moved out, as the tape holds a digest for each frame and copying a long one would be waste.
    return std::move(read.tape);
}

// The options of the recorded run, played where and as the replay's command line says.
Options ReplayOptions(const Options& replay, const TapeSettings& s) {
    // Starts from default options and not from a copy, so whatever is not listed below keeps its
    // default during a replay.
    Options o;
    o.headless = replay.headless;
    o.fullscreen = replay.fullscreen;
    o.drawEveryFrame = replay.drawEveryFrame;
    o.dataDir = replay.dataDir;
    o.cloudDir = replay.cloudDir;
    o.dumpState = replay.dumpState;
    o.screenshot = replay.screenshot;
    o.seed = s.seed;
    o.clock = s.clock;
    o.fixedDt = s.fixedDt;
    o.width = s.width;
    o.height = s.height;
    o.lang = s.lang;
    o.scene = s.scene;
    o.safeAreaLeft = s.safeAreaLeft;
    o.safeAreaRight = s.safeAreaRight;
    o.cloud = s.cloud;
    o.remoteConfig = s.remoteConfig;
    return o;
}

// The first thing that ties the recording to something else, as a message; nullopt when
// it belongs here.
std::optional<std::string> Mismatch(const std::string& path, const TapeSettings& s, const Options& o) {
    const std::string build = BuildId(), data = DataSetId(engine::AssetStore::Root());
    if (s.build != build)
        return "replay " + path + ": recorded by another build of the game (" + s.build + "; this one is " + build + ")";
    if (s.data != data)
        return "replay " + path + ": recorded with another data set (" + s.data + "; the assets in " +
               engine::AssetStore::Root() + " are " + data + ")";
    // Worked out only after build and data agree, because it has to read the preferences and the
    // cloud files.
    const std::string saves = SavesId(DataDirOf(o), CloudDirOf(o));
    if (s.saves != saves)
        return "replay " + path + ": the run started from other saves than the ones in " + DataDirOf(o) +
               " (give --data-dir a copy of them, or none for a fresh folder)";
    return std::nullopt;
}

// A fresh folder for a replay given none; removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "anvilarc-replay-XXXXXX").string();
        // mkdtemp fills in the X's in place and creates the folder. On failure the path stays
        // empty, which RunReplay takes as the error sign.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // With an empty path the second removal would aim at a folder called \"-cloud\" in the
        // working directory.
        if (!_path.empty()) {
            fs::remove_all(_path, ec);
            fs::remove_all(_path + "-cloud", ec);
        }
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// In a window, frame n is shown no sooner than n steps after the start: the recorded pace.
class Pace {
public:
    explicit Pace(double step) : _step(step), _start(std::chrono::steady_clock::now()) {}
    void Wait(int frame) const {
        // The time is counted from the start and not from the previous frame, so one slow frame
        // does not delay the rest. With a step of 1/60, frame 120 is due after 2 seconds.
        std::this_thread::sleep_until(_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(_step * frame)));
    }

private:
    double _step;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace

int RunReplay(const Options& replay) {
    const std::optional<Tape> tape = ReadRecording(replay.replay);
    if (!tape) return 1;
    Options o = ReplayOptions(replay, tape->settings);
    // Declared before the session, so it is destroyed after it: the folder stays while the session
    // still exists.
    ScratchFolder scratch;
    // The folder must be chosen before the Mismatch check, which digests the saves in it.
    if (o.dataDir.empty()) {
        if (scratch.Path().empty()) {
            engine::Log::Error("replay: cannot make a fresh data folder");
            return 1;
        }
        o.dataDir = scratch.Path();
    }
    if (auto why = Mismatch(replay.replay, tape->settings, o)) {
        engine::Log::Error(*why);
        return 1;
    }

    SetFixedRandomSeed(o.seed);
    // A recording is made headless, on a network whatever the machine's is.
    engine::platform::PinNetworkConnection(true);
    Session session;
    if (int rc = session.Start(o)) return rc;
    engine::App& app = session.App();
    const Pace pace(tape->settings.fixedDt);
    // Index of the first act not yet applied. Acts are in frame order, so one pass over them is
    // enough.
    size_t next = 0;
    auto actsBefore = [&](int frame) {
        for (; next < tape->events.size() && tape->events[next].frame == frame; ++next)
            if (auto error = ApplyInput(session, tape->events[next].command))
                engine::Log::Warning("replay: frame " + std::to_string(frame) + ": " + *error);
    };
    const int frames = static_cast<int>(tape->digests.size());
    for (int frame = 0; frame < frames; ++frame) {
        actsBefore(frame);
        // Tested after the acts, since one of them may be the quit.
        if (app.QuitRequested()) break;
        if (!app.Headless()) pace.Wait(frame);
        if (!app.Frame()) break;
        if (FrameDigest(session) != tape->digests[static_cast<size_t>(frame)]) {
            engine::Log::Error("replay " + replay.replay + ": diverges from the recording at frame " +
                               std::to_string(frame));
            return kReplayDiverged;
        }
    }
    // Acts noted after the last frame carry the frame count as their number: with 300 digests,
    // frames 0 to 299 were played and these say 300.
    actsBefore(frames);
    // A run cut short by a stop signal skips FinishRun and reports the signal: 2 gives 130.
    if (engine::PendingStopSignal()) return 128 + engine::PendingStopSignal();
    return FinishRun(o, session);
}

}  // namespace driver

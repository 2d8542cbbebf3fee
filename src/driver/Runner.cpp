/*
 * Drives one run of the game from the options to an exit code. The script is read and parsed in
 * full before the session starts, then a frame loop lets the script player act first, the bots
 * second and the game's frame last. The player keeps its place between calls, so a wait or a tap
 * is spread over several frames while the loop stays simple. Script lines reach the game through
 * the session, as do the bots, so the session must be started before either acts. After the loop
 * the recording is written, and a run whose script did not fail goes on to its screenshot, state
 * dump and quit.
 */
#include "driver/Runner.h"

#include "driver/BattleOutcome.h"
#include "driver/Bot.h"
#include "driver/Inputs.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "driver/StateDump.h"
#include "driver/replay/FrameDigest.h"
#include "driver/replay/Recorder.h"
#include "driver/replay/Recording.h"
#include "driver/replay/Replay.h"
#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/StopSignal.h"
#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/ClockSource.h"
#include "engine/ui/UiLocate.h"
#include "game/core/RandomSeed.h"
#include "game/core/startup/Main.h"
#include "game/Game.h"
#include "outside/analytics/AnalyticsClient.h"


#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace driver {
namespace {

// Executes script commands between frames.
class ScriptPlayer {
public:
    // Takes the commands over but borrows the session, which must outlive the player.
    ScriptPlayer(std::vector<Command> commands, Session& session)
        : _commands(std::move(commands)), _session(session), _app(session.App()) {}

    // Being past the last command is not enough: a running wait or a tap's finger still down keeps
    // the script unfinished.
    bool Finished() const { return _next >= _commands.size() && _framesToWait == 0 && !_waitingSeconds && !_pendingUp; }
    bool Failed() const { return _failed; }

    // Runs commands until one needs frames to pass. Returns false when the run must stop.
    bool BeforeFrame() {
        // The second half of a tap. The finger went down before the previous frame, so the game
        // has had one frame to see it pressed. No further command runs in this call, so the
        // release gets a frame to itself too.
        if (_pendingUp) {
            _pendingUp = false;
            Command up;
            up.kind = CommandKind::FingerUp;
            up.x = _pointer.x;
            up.y = _pointer.y;
            return Act(up);
        }
        if (_waitingSeconds) {
            // The small tolerance absorbs rounding in summed frame times: sixty steps of 1/60 s
            // may add up to a hair under 1, and without it "wait-s 1" could take an extra frame.
            if (_app.Clock().time + 1e-9 < _waitUntil) {
                if (++_waitFrames > kMaxWaitFrames) return Fail(_waitLine, "wait-s did not end (is game time stopped?)");
                return true;
            }
            _waitingSeconds = false;
        }
        // Tested before the count, so a decided battle drops the frames left and the next command
        // runs in this same call.
        if (_untilDecided && BattleDecided(_session.Context())) _framesToWait = 0;
        if (_framesToWait > 0) {
            // Counts the frame about to run. With "wait 3" the call that reads it leaves 2, the
            // next two leave 1 and 0, and the call after those goes on to the next command, three
            // frames later.
            --_framesToWait;
            return true;
        }
        _untilDecided = false;
        // Commands that need no time run back to back before the same frame; "wait 0" also falls
        // straight through.
        while (_next < _commands.size()) {
            const Command& c = _commands[_next++];
            if (!Execute(c)) return false;
            if (_framesToWait > 0) {
                --_framesToWait;
                return true;
            }
            if (_waitingSeconds || _pendingUp) return true;
            // A quit asked for by a command stops the run before the lines after it.
            if (_app.QuitRequested()) return false;
        }
        return true;
    }

private:
    // Bounds a wait-s when game time stands still. It also caps honest waits: at 1/60 s a frame, a
    // million frames are about 16,667 seconds, so "wait-s 20000" would fail.
    static constexpr int kMaxWaitFrames = 1'000'000;

    // Returns false so that callers can log, mark the script failed and stop the run in one
    // statement.
    bool Fail(int line, const std::string& why) {
        engine::Log::Error("script line " + std::to_string(line) + ": " + why);
        _failed = true;
        return false;
    }

    // An act of the script's through the driver's inputs; a failure fails the line.
    bool Act(const Command& c) {
        if (auto error = ApplyInput(_session, c)) return Fail(c.line, *error);
        return true;
    }

    // Rewrites a pointer or finger line as a plain finger command, so that both kinds share one
    // input path. The copy keeps the line number for error messages.
    bool Touch(const Command& line, CommandKind kind, int finger, engine::Vec2 at) {
        Command touch = line;
        touch.kind = kind;
        touch.arg = finger;
        touch.x = at.x;
        touch.y = at.y;
        return Act(touch);
    }

    // Carries out one command, or only sets up the wait that BeforeFrame then counts down. False
    // ends the run, either after a failure or for quit.
    bool Execute(const Command& c) {
        switch (c.kind) {
            case CommandKind::Wait:
                _framesToWait = static_cast<int>(c.number);
                break;
            case CommandKind::WaitEnd:
                _framesToWait = static_cast<int>(c.number);
                _untilDecided = true;
                break;
            case CommandKind::WaitSeconds:
                _waitingSeconds = true;
                // An absolute game time, fixed when the line is reached.
                _waitUntil = _app.Clock().time + c.number;
                _waitFrames = 0;
                _waitLine = c.line;
                break;
            case CommandKind::Down:
            case CommandKind::Tap:
                _pointer = {c.x, c.y};
                if (!Touch(c, CommandKind::FingerDown, 0, _pointer)) return false;
                // Down leaves the finger pressed until an up; a tap owes its release to the next
                // BeforeFrame.
                _pendingUp = c.kind == CommandKind::Tap;
                break;
            case CommandKind::Move:
                _pointer = {c.x, c.y};
                if (!Touch(c, CommandKind::FingerMove, 0, _pointer)) return false;
                break;
            case CommandKind::Up:
                // "up" has no coordinates, so the finger lifts where the pointer was last put, by
                // tap-ui as well.
                if (!Touch(c, CommandKind::FingerUp, 0, _pointer)) return false;
                break;
            case CommandKind::FingerDown:
            case CommandKind::FingerMove:
                _fingers[c.arg] = {c.x, c.y};
                if (!Touch(c, c.kind, c.arg, _fingers[c.arg])) return false;
                break;
            case CommandKind::FingerUp:
                if (!Touch(c, c.kind, c.arg, _fingers[c.arg])) return false;
                break;
            case CommandKind::TapUi: {
                // Looked up when the line runs, not when it is parsed, so the object may appear
                // during the script but must be active by now.
                auto at = engine::ui::UiLocate(_app.GetScene(), c.text);
                if (!at) return Fail(c.line, "tap-ui: no active UI object at '" + c.text + "'");
                _pointer = *at;
                if (!Touch(c, CommandKind::FingerDown, 0, _pointer)) return false;
                _pendingUp = true;
                break;
            }
            case CommandKind::Screenshot:
                if (!_app.SaveScreenshot(c.text)) return Fail(c.line, "screenshot: cannot write " + c.text);
                break;
            case CommandKind::Dump:
                if (!WriteStateDump(c.text, _app, _session.Context()))
                    return Fail(c.line, "dump: cannot write " + c.text);
                break;
            case CommandKind::Quit:
                Act(c);
                // Stops the loop without marking a failure, so the run still writes its outputs.
                return false;
            default:
                if (!Act(c)) return false;
                break;
        }
        return true;
    }

    std::vector<Command> _commands;
    size_t _next = 0;
    Session& _session;
    engine::App& _app;
    int _framesToWait = 0;
    bool _untilDecided = false;  // a wait-end: the wait also ends once the battle is decided
    bool _waitingSeconds = false;
    // Game time in seconds, compared with the app's clock.
    double _waitUntil = 0;
    int _waitFrames = 0;
    // Kept because a wait can time out many frames after its line was read.
    int _waitLine = 0;
    bool _pendingUp = false;
    engine::Vec2 _pointer{};
    // Where each of the script's other fingers was last put.
    std::map<int, engine::Vec2> _fingers;
    bool _failed = false;
};

}  // namespace

// The order decides the exit code: a stop signal wins over everything, then failed outputs, then
// analytics. Signals follow the shell's convention, so SIGTERM (15) gives 143.
int FinishRun(const Options& o, Session& session) {
    engine::App& app = session.App();
    // A stop by signal has saved already; the run did not get to its outputs.
    if (const int signal = engine::PendingStopSignal()) return 128 + signal;
    if (!o.screenshot.empty()) {
        if (!app.SaveScreenshot(o.screenshot)) return 1;
        if (!app.Headless()) app.Frame();  // a window saves while it draws
    }
    if (app.ScreenshotFailed()) return 1;  // also a script's, in a window (written late)
    if (!o.dumpState.empty() && !WriteStateDump(o.dumpState, app, session.Context())) return 1;
    app.RequestQuit();
    if (const int signal = engine::PendingStopSignal()) return 128 + signal;  // came while writing them
    // Asked after the quit request, so a record that failed at any point up to here counts.
    if (session.AnalyticsFailed()) return 1;
    return 0;
}

int RunGame(const Options& options) {
    if (!options.replay.empty()) return RunReplay(options);
    // A recording fixes what would otherwise come from the machine: the seed and the clock.
    const Options o = options.record.empty() ? options : RecordableOptions(options);
    std::vector<Command> commands;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            engine::Log::Error("driver: cannot read the script " + o.script);
            return 3;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        ParseResult parsed = ParseScript(ss.str());
        if (parsed.error) {
            engine::Log::Error("script " + o.script + ": " + *parsed.error);
            // Returns before the session exists, so a typo in the last line costs no game run and
            // touches no saves.
            return 3;
        }
        commands = std::move(parsed.commands);
    }

    SetFixedRandomSeed(o.seed);  // before the game's first draw
    // A headless run is on a network whatever the machine is, so a script replays alike.
    engine::platform::PinNetworkConnection(o.headless ? std::optional<bool>(true) : std::nullopt);
    // The saves as they were before the game touched them.
    std::unique_ptr<Recorder> recorder = o.record.empty() ? nullptr : std::make_unique<Recorder>(SettingsOf(o));
    Session session;
    if (int rc = session.Start(o)) return rc;
    // Set once the start has succeeded. The recorder is declared before the session and so is
    // destroyed after it.
    session.SetRecording(recorder.get());
    engine::App& app = session.App();

    ScriptPlayer player(std::move(commands), session);
    const uint32_t botSeed = o.seed.value_or(1);
    std::unique_ptr<Bot> bot = o.bot ? std::make_unique<Bot>(session, o.botSkill, o.botKills, botSeed) : nullptr;
    if (bot) bot->TakeContinue(o.botContinue);
    // The second fighter's bot draws from a seed of its own, so each bot's throws replay.
    std::unique_ptr<Bot> bot2 =
        o.bot2 ? std::make_unique<Bot>(session, o.botSkill, std::nullopt, botSeed + 1, ObjectSource::Player2) : nullptr;
    bool interactive = !o.headless;
    // A headless run with neither script nor frame count still plays one frame; with a script, the
    // script decides the length.
    int framesWanted = o.frames.value_or(o.script.empty() && o.headless ? 1 : 0);
    int frames = 0;
    bool keepGoing = true;
    while (keepGoing) {
        if (!player.BeforeFrame()) break;
        // Headless runs end when both the script and the wanted frames are done. A window stays
        // open after its script unless a frame count was given, which is tested after the frame.
        if (player.Finished() && frames >= framesWanted && !interactive) break;
        if (bot) bot->BeforeFrame();
        if (bot2) bot2->BeforeFrame();
        keepGoing = app.Frame();
        // One digest for each frame, taken after it ran, so it covers the effects of that frame's
        // inputs.
        if (recorder) recorder->FrameRan(FrameDigest(session));
        ++frames;
        if (interactive && o.frames && frames >= *o.frames && player.Finished()) break;
    }
    session.SetRecording(nullptr);
    // Written even when the script failed, so the failing run can be replayed. A failed write
    // returns 1 ahead of the script's own 3.
    if (recorder && !WriteRecording(o.record, *recorder)) return 1;
    if (player.Failed()) return engine::PendingStopSignal() ? 128 + engine::PendingStopSignal() : 3;
    return FinishRun(o, session);
}

}  // namespace driver

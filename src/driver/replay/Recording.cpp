/*
 * Prepares a run for recording and saves its tape. The options are completed first, the settings
 * are then taken from the completed options, and the tape is written once the run is over.
 */
#include "driver/replay/Recording.h"

#include "driver/Session.h"
#include "driver/replay/Fingerprint.h"
#include "driver/replay/Recorder.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/WholeFile.h"
#include "engine/log/Log.h"
#include "engine/time/ClockSource.h"

#include <random>

namespace driver {

Options RecordableOptions(const Options& options) {
    Options o = options;
    if (!o.seed) o.seed = std::random_device{}();
    if (o.clock.empty()) o.clock = engine::SystemClockSource().UtcNow().ToIsoString();
    // One sixtieth of a second per frame, so that game time does not follow the machine's speed.
    if (!o.fixedDt) o.fixedDt = 1.0 / 60.0;
    return o;
}

TapeSettings SettingsOf(const Options& o) {
    TapeSettings s;
    s.build = BuildId();
    s.data = DataSetId(engine::AssetStore::Root());
    s.saves = SavesId(DataDirOf(o), CloudDirOf(o));
    // Options that skipped RecordableOptions would be noted here with seed 0 and possibly an empty
    // clock, whatever the run really used.
    s.seed = o.seed.value_or(0);
    s.clock = o.clock;
    s.fixedDt = o.fixedDt.value_or(1.0 / 60.0);
    s.width = o.width;
    s.height = o.height;
    s.lang = o.lang;
    s.scene = o.scene;
    s.safeAreaLeft = o.safeAreaLeft;
    s.safeAreaRight = o.safeAreaRight;
    s.cloud = o.cloud;
    s.remoteConfig = o.remoteConfig;
    return s;
}

bool WriteRecording(const std::string& path, const Recorder& recorder) {
    std::string why;
    if (engine::WriteWholeFile(path, WriteTape(recorder.GetTape()), &why)) return true;
    engine::Log::Error("driver: cannot write the recording " + path + ": " + why);
    return false;
}

}  // namespace driver

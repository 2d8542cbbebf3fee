#include "driver/StateDump.h"

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/ClockSource.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/modes/Mode.h"
#include "game/ui/State.h"

#include <fstream>

namespace driver {

nlohmann::ordered_json BuildStateDump(const engine::App& app, GlobalContext* context) {
    nlohmann::ordered_json d;
    // Mode and State stay None until the mode switcher and the UI state machine exist.
    d["Mode"] = std::string(ModeName(Mode::None));
    d["State"] = StateName(State::None);
    auto& a = const_cast<engine::App&>(app);
    d["Frame"] = {{"frameCount", a.Clock().frameCount},
                  {"time", a.Clock().time},
                  {"unscaledTime", a.Clock().unscaledTime},
                  {"timeScale", a.Clock().timeScale},
                  {"width", a.WidthPx()},
                  {"height", a.HeightPx()}};
    if (context && context->TimeService) {
        d["TimeService"] = {{"Now", context->TimeService->GetDateTimeNow().ToIsoString()},
                            {"UtcNow", context->TimeService->GetDateTimeUTCNow().ToIsoString()}};
    }
    if (context && context->Platform && context->Platform->Prefs) {
        auto* prefs = context->Platform->Prefs;
        nlohmann::ordered_json s;
        s["Sessions"] = prefs->HasKey("Sessions", engine::PrefVariant::Protected)
                            ? nlohmann::ordered_json(prefs->GetInt("Sessions", 0, engine::PrefVariant::Protected))
                            : nlohmann::ordered_json(nullptr);
        d["Start"] = s;
    }
    return d;
}

bool WriteStateDump(const std::string& path, const engine::App& app, GlobalContext* context) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        engine::Log::Error("driver: cannot write the state dump to " + path);
        return false;
    }
    out << BuildStateDump(app, context).dump(2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace driver

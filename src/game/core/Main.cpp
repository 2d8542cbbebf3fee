#include "game/core/Main.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/GamePlatform.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/Media.h"

namespace {
constexpr const char* kSessionsKey = "Sessions";
}

void Main::Start() {
    // 1. The context.
    _context = std::make_unique<GlobalContext>();
    GlobalContext& ctx = *_context;
    ctx.Platform = &_platform;

    // 7. The frame and one-second ticks.
    ctx.TimeService = Owner().GetComponent<TimeService>();
    if (ctx.TimeService) ctx.TimeService->Initialize();
    else engine::Log::Error("Main: the Main object has no TimeService");

    // 16. The screen installer.
    ctx.UIMonoInstaller = _uIMonoInstaller;

    // 24. First-start event, before the counter below creates "Sessions".
    SendFirstStartEvent();
    // 25. The start counter.
    CalcUserSessions();
}

void Main::SendFirstStartEvent() {
    engine::PreferenceStore* prefs = _platform.Prefs;
    if (!prefs) return;
    if (prefs->HasKey(kSessionsKey, engine::PrefVariant::Protected)) return;
    if (!Media::Instance) return;
    if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("first_game_start");
}

void Main::CalcUserSessions() {
    engine::PreferenceStore* prefs = _platform.Prefs;
    if (!prefs) return;
    if (prefs->HasKey(kSessionsKey, engine::PrefVariant::Protected)) {
        int sessions = prefs->GetInt(kSessionsKey, 0, engine::PrefVariant::Protected);
        prefs->SetInt(kSessionsKey, sessions + 1, engine::PrefVariant::Protected);
    } else {
        prefs->SetInt(kSessionsKey, 0, engine::PrefVariant::Protected);
    }
}

void Main::OnApplicationQuit() {
    // The running PvP battle is recorded as lost and everything is saved; both
    // services come with the modes and the save store.
}

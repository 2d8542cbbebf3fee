#pragma once
// How the state objects reach the screens and services of the scene.
//
// The installer's fields are typed by screen class, and a screen is reached through
// its UIView base (SetActive: show or hide) once its class is defined here: include
// each screen's header below as it lands. A null screen is skipped. A screen that is
// set in the scene but whose class is not known here yet is skipped too, and logged
// once, so a missing include shows up at the first transition instead of as a
// screen that silently never opens.
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/config/Vector3.h"
#include "game/core/UIMonoInstaller.h"
#include "game/core/UIView.h"
#include "game/modes/Mode.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/settings/SettingsMenu.h"

#include <set>
#include <string>

class ScenesManager;

inline void ReportUnreachableScreen(const char* field) {
    static std::set<std::string> reported;
    if (reported.insert(field).second)
        engine::Log::Error(std::string("StateMachine: ") + field +
                           " is set but its class is unknown to the UI states; it is neither shown nor hidden");
}

namespace {

template <class Screen>
constexpr bool kIsView = requires(Screen* screen) { static_cast<UIView*>(screen); };

template <class Target>
constexpr bool kIsComponent = requires(Target* target) { static_cast<engine::Component*>(target); };

template <class Screen>
void SetShown(Screen* screen, bool shown, const char* field) {
    if (!screen) return;
    if constexpr (kIsView<Screen>) {
        static_cast<UIView*>(screen)->SetActive(shown);
    } else {
        ReportUnreachableScreen(field);
    }
}

// Places a scene component's object (the backdrop); z only orders depth and the
// engine is 2D, so x and y are what moves.
template <class Target>
void PlaceAt(Target* target, const Vector3& position, const char* field) {
    if (!target) return;
    if constexpr (kIsComponent<Target>) {
        static_cast<engine::Component*>(target)->Owner().GetTransform().SetPosition(position.XY());
    } else {
        ReportUnreachableScreen(field);
    }
}

// The running mode, as the mode switcher tells it; None while it is unknown here.
template <class Switcher>
Mode CurrentModeOf(Switcher* switcher) {
    if (!switcher) return Mode::None;
    if constexpr (requires { Mode(switcher->CurrentMode()); }) {
        return switcher->CurrentMode();
    } else if constexpr (requires { Mode(switcher->CurrentMode); }) {
        return switcher->CurrentMode;
    } else {
        ReportUnreachableScreen("ScenesManager");
        return Mode::None;
    }
}

}  // namespace

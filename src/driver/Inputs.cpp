/*
 * Carries out one outside act on the running session. ApplyInput notes the command in the
 * recorder, if there is one, then hands it to Perform, which switches on the kind and calls the
 * touch input, clock, mode switcher, state machine, spell panel or continue buttons. Key and pad
 * kinds fall through to InjectDeviceLine and reach the game by way of SDL's queue. Throughout,
 * nullopt means the request was made and a string is the error text. IsInputKind answers, without
 * acting, which kinds belong here.
 */
#include "driver/Inputs.h"

#include "driver/CareerSpending.h"
#include "driver/InjectedDevices.h"
#include "driver/ModeCommand.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "driver/replay/Recorder.h"
#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/VideoRewards.h"
#include "game/ui/StateMachine.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle/SpellUsePanel.h"

#include <SDL.h>

namespace driver {
namespace {

// Fails only when the seat has no fighter or the fighter has no controller. What the click or the
// activation led to is not looked at, so nullopt does not prove that a spell went off.
std::optional<std::string> CastSpell(GlobalContext& ctx, ObjectSource seat, int slot) {
    Player* fighter = ctx.PlayerManager->PlayerBySource(seat);
    if (!fighter || !fighter->Controller) return "no fighter to cast a spell";
    // The spell's button, as a tap on it does; the controller without the panel.
    SpellUsePanel* panel = ctx.UIMonoInstaller->SpellUsePanel;
    // The panel serves one current player, so it is used only while that is this fighter. For
    // another seat the click would act for the wrong player, hence the direct call on the
    // controller.
    if (panel && panel->CurrentPlayer() == fighter) panel->OnSpellItemClicked(slot);
    else fighter->Controller->ActivateSpell(slot);
    return std::nullopt;
}

// The script's key and pad lines: queued as the SDL events a device would send.
bool IsDeviceKind(CommandKind kind) {
    // Keep this list level with the switch in InjectDeviceLine: a kind named here but not there
    // makes it return false, which Perform reports as an event that was not queued.
    switch (kind) {
        case CommandKind::Key:
        case CommandKind::KeyDown:
        case CommandKind::KeyUp:
        case CommandKind::Pad:
        case CommandKind::PadDown:
        case CommandKind::PadUp:
        case CommandKind::PadStick:
        case CommandKind::PadTrigger:
            return true;
        default:
            return false;
    }
}

// Each case returns, so nothing falls from one act into the next; labels that share a body tell
// their kinds apart inside it.
std::optional<std::string> Perform(Session& session, const Command& c) {
    engine::TouchInput& touches = session.App().Input();
    // Built for every command but read only by the three Finger kinds; a pad stick takes x and y
    // from the command itself.
    const engine::Vec2 at{c.x, c.y};
    switch (c.kind) {
        case CommandKind::FingerDown:
            touches.PointerDown(c.arg, at);
            return std::nullopt;
        case CommandKind::FingerMove:
            touches.PointerMove(c.arg, at);
            return std::nullopt;
        case CommandKind::FingerUp:
            touches.PointerUp(c.arg, at);
            return std::nullopt;
        case CommandKind::Clock:
            // ManualClock is null when the game runs on the system clock, which cannot be moved,
            // so this test must come before the jump.
            if (!session.ManualClock()) return "clock: the game runs on the system clock (use --headless or --clock)";
            session.ManualClock()->Jump(c.number);
            return std::nullopt;
        case CommandKind::FocusLost:
        case CommandKind::FocusGained:
            // One body serves both kinds: the comparison gives true for FocusGained and false for
            // FocusLost.
            session.App().SetFocus(c.kind == CommandKind::FocusGained);
            return std::nullopt;
        case CommandKind::Network:
            engine::platform::PinNetworkConnection(c.arg != 0);
            return std::nullopt;
        case CommandKind::Quit:
            session.App().RequestQuit();
            return std::nullopt;
        case CommandKind::Mode:
            // The prefix names the failing line: for the text "arena" the error reads "mode arena:
            // unknown mode 'arena'". A switch the game refuses is no error here, as EnterMode only
            // logs it.
            if (auto error = EnterMode(session.Context(), c)) return "mode " + c.text + ": " + *error;
            return std::nullopt;
        case CommandKind::State: {
            // Through the state machine, so its guard holds; a refused request is no error.
            const auto state = StateFromName(c.text);
            if (!state) return "unknown UI state '" + c.text + "'";
            session.Context().StateMachine->SetState(*state);
            return std::nullopt;
        }
        case CommandKind::Spend: {
            // Has no error path: the counts go to the log only, so a run that bought nothing still
            // counts as done.
            const SpendingDone d = SpendAsNonPayingPlayer(session.Context());
            engine::Log::Info("spend: " + std::to_string(d.chestsOpened) + " chests opened, " +
                              std::to_string(d.piecesWorn) + " pieces worn, " + std::to_string(d.spellsBought) +
                              " spells bought, " + std::to_string(d.rankUps) + " rank-ups, " +
                              std::to_string(d.weaponUpgrades) + " weapon and " + std::to_string(d.armourUpgrades) +
                              " armour upgrades");
            return std::nullopt;
        }
        case CommandKind::Video: {
            // As the game's video buttons ask.
            const auto reward = EnumFromName<VideoRewards>(c.text);
            if (!reward) return "unknown video reward '" + c.text + "'";
            session.Context().GlobalDataManager->Controller.StartVideo(*reward);
            return std::nullopt;
        }
        case CommandKind::CastSpell:
            // The command has no fields of its own for this: the seat travels in arg and the slot
            // in number.
            return CastSpell(session.Context(), static_cast<ObjectSource>(c.arg), static_cast<int>(c.number));
        case CommandKind::DeclineContinue:
        case CommandKind::TakeContinue: {
            // The safe screen's exit or its jewel button, pressed as a tap would.
            BattleSafeScreen* offer = session.Context().UIMonoInstaller->BattleSafeScreen;
            // A missing safe screen and a missing button both end as null, so the single test
            // below covers the two.
            engine::ui::Button* answer =
                offer ? (c.kind == CommandKind::TakeContinue ? offer->currencyButton : offer->exitButton) : nullptr;
            if (!answer) return "no continue offer on screen";
            answer->Activate();
            return std::nullopt;
        }
        default:
            if (!IsDeviceKind(c.kind)) return "not an input";
            // The SDL error is read straight after the refusal, before another SDL call can
            // replace it.
            if (!InjectDeviceLine(c)) return c.text + ": the event was not queued: " + SDL_GetError();
            return std::nullopt;
    }
}

}  // namespace

// The kind comes in as an int because the header does not see the CommandKind enum. The list has
// to match the cases of Perform; a kind added there and forgotten here would be reported as not an
// input.
bool IsInputKind(int kind) {
    switch (static_cast<CommandKind>(kind)) {
        case CommandKind::FingerDown:
        case CommandKind::FingerMove:
        case CommandKind::FingerUp:
        case CommandKind::Clock:
        case CommandKind::FocusLost:
        case CommandKind::FocusGained:
        case CommandKind::Network:
        case CommandKind::Quit:
        case CommandKind::Mode:
        case CommandKind::State:
        case CommandKind::Spend:
        case CommandKind::Video:
        case CommandKind::CastSpell:
        case CommandKind::DeclineContinue:
        case CommandKind::TakeContinue:
            return true;
        default:
            return IsDeviceKind(static_cast<CommandKind>(kind));
    }
}

// The way in for callers: going to Perform directly would leave the act off the tape.
std::optional<std::string> ApplyInput(Session& session, const Command& command) {
    // Noted before it acts: a mode line that fails still happened at this frame.
    if (Recorder* recorder = session.Recording()) recorder->Note(command);
    return Perform(session, command);
}

}  // namespace driver

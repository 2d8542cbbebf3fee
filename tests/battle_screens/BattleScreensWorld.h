#pragma once
// The game started as the player gets it (ModesWorld: the shipped configs, the stage
// and its screens) with a campaign battle a test can win, lose or pause, the UI ticked
// with the frames (the panels' openings play), and a press of a screen's button as a
// tap or Enter makes it: only a button that is shown and can be pressed.
#include "modes/ModesWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

namespace battle_screens_test {

class BattleScreensWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        ui.SetScreenSize(world.camera.ViewportWidth(), world.camera.ViewportHeight());
        Wait(0.7);  // past the quick-switch guard of the main menu
    }

    void Frame() {
        world.Frame();
        ui.Update({}, static_cast<float>(modes_test::ModesWorld::kFrame));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / modes_test::ModesWorld::kFrame + 0.5)); }

    GlobalContext& Ctx() { return world.Ctx(); }
    UIMonoInstaller& Screens() { return *Ctx().UIMonoInstaller; }
    State CurrentState() { return Ctx().StateMachine->CurrentState; }
    PlayerModel& Fighter() { return *Ctx().PlayerManager->PlayerOne->Model; }
    CampaignModeGameModel& Battle() { return *Ctx().GameplayManager->CampaignModel; }
    CampaignModeGameController& Rules() { return *Ctx().GameplayManager->CampaignController; }

    // Level 0 of the first world, charged and started as the map's play does.
    void StartLevel() {
        world.StartCampaignLevel(0);
        ASSERT_EQ(CurrentState(), State::CampaignBattle);
        Frame();
    }
    // Every throw a hit (three stars), then the level's last kill.
    void WinLevel() {
        Fighter().ThrowsCount = Fighter().HitsCount = 10;
        while (!Battle().IsGameEnded) Rules().OnKillEnemy();
    }
    // The fighter falls with `kills` of the level's enemies killed.
    void FallAfter(int kills) {
        Battle().SetKilledEnemies(kills);
        Ctx().GameplayManager->DestroyPlayer(false);
    }

    // What a text reads, without its tags and icons.
    static std::string Plain(const std::string& markup) {
        std::string plain;
        for (const engine::text::Span& span : engine::text::ParseRichText(markup, {})) plain += span.text;
        return plain;
    }
    static bool IsShown(const engine::ui::Button* button) { return button && button->Owner().ActiveInHierarchy(); }
    // A tap on the button: it has to be on screen and pressable.
    static void Press(engine::ui::Button* button) {
        ASSERT_TRUE(IsShown(button)) << "the button is not on screen";
        ASSERT_TRUE(button->IsInteractable()) << "the button is greyed";
        button->Activate();
    }

    modes_test::ModesWorld world;
    engine::ui::UiSystem ui{world.game.scene};
};

}  // namespace battle_screens_test

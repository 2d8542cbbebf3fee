// The campaign map on the real start-up: where it opens, its limits by screen shape,
// the glide after a first win, the recycled tiles and their flags, flag taps, the
// level selector and the return arrows, drags and flings.
#include "ModesWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/map/CampaignMapController.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/map/CampaignMapPart.h"
#include "game/modes/map/CampaignMapView.h"
#include "game/modes/map/FlagPoint.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/ui/campaign/CampaignLevelSelector.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/campaign/CampaignWorldMap.h"
#include "game/ui/campaign/CampaignWorldMapItem.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace modes_test;

namespace {

// Gives the strip's tile width, the unit in which the tests work out scroll positions. The first
// tests check the scroll model and the tile arithmetic alone; the rest open the map in a started
// game and act through its buttons, flags and drag handlers, then read the model, the view and the
// menus. Levels are marked as won before the map opens, because the map places itself by the
// active level. Time moves only when a test steps frames or waits, so glides and coasting can be
// checked midway.
constexpr float kTile = CampaignMapModel::TILE_WIDTH;

// The first `count` levels of the current world won, so level `count` is the active one.
void CompleteLevels(ModesWorld& w, int count) {
    // Writes to the live progress, not to a copy. A count beyond the world's levels wins them all
    // and leaves no active one.
    std::vector<CampaignLevel>& levels = w.Ctx().GlobalDataManager->Model.CurrentLevels();
    for (int i = 0; i < count && i < static_cast<int>(levels.size()); ++i) levels[static_cast<size_t>(i)].IsCompleted = true;
}

// Each test gets a new fixture and so a new world. The world is not started in the constructor,
// which lets a test set up progress between the start and the opening of the map.
class CampaignMapTest : public ::testing::Test {
protected:
    // The wins and the first-win flag are set before the switch, since opening the map reads them
    // to choose its place and whether to glide. gtest allows ASSERT only in functions returning
    // void, so what the tests need is reached through the accessors below.
    void OpenMap(int activeLevel, bool firstWin = false) {
        w.Start();
        CompleteLevels(w, activeLevel);
        w.Scenes().IsMapTransitionActivated = firstWin;
        w.PastGuard();
        w.Scenes().ActivateGameMode(Mode::CampaignMap);
        ASSERT_EQ(w.Scenes().CurrentMode, Mode::CampaignMap);
        ASSERT_NE(Map().Model, nullptr);
        ASSERT_NE(Map().View.Get(), nullptr);
    }
    CampaignMapManager& Map() { return *w.Ctx().CampaignMapManager; }
    // Valid only while the map exists. Starting a battle clears the model and the view, so tests
    // check for that through Map() instead.
    CampaignMapModel& Model() { return *Map().Model; }
    CampaignMapView& View() { return *Map().View.Get(); }
    CampaignMenu& Menu() { return *w.Ctx().UIMonoInstaller->CampaignMenu; }
    CampaignLevelSelector& Selector() { return *Menu().campaignLevelSelector; }
    // A tap on the flag of that level, as its button's click.
    void TapFlag(int level) {
        // Finds flags on the three tiles around the screen only; the map must stand near the level
        // before it can be tapped.
        FlagPoint* flag = View().FlagOf(level);
        ASSERT_NE(flag, nullptr) << "no flag shown for level " << level;
        flag->button->OnClick.Invoke();
    }
    bool FighterShown() {
        const Player* one = w.Ctx().PlayerManager->PlayerOne.get();
        // Once a controller exists its view is the one that counts, and the player's own view is
        // used only before that. No player or no view reads as not shown.
        const PlayerView* view = one ? (one->Controller ? one->Controller->View() : one->View) : nullptr;
        return view && view->Owner().ActiveSelf();
    }
    int LevelCount() {
        // The current world must be in the config, as the result of the lookup is used unchecked.
        return static_cast<int>(w.Ctx().CampaignConfig->FindWorld(w.Ctx().GlobalDataManager->Model.CurrentWorldId)->Levels.size());
    }

    ModesWorld w;
};

}  // namespace

TEST(CampaignMapModelTest, LimitsFollowTheScreenShape) {
    struct Case {
        float aspect;
        float min;
        float extra;  // past the last tile's start
    } cases[] = {
        {4.0f / 3.0f, -316.0494f, 316.0494f},
        {1.5f, -506.25f, 506.25f},
        {1.69f, -815.7340f, 815.7340f},
        {1.7f, -100.0f, 0.0f},
        {2400.0f / 1080.0f, -100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CampaignMapModel model(c.aspect, 5);
        EXPECT_NEAR(model.MIN_SCROLL_VALUE, c.min, 0.01f) << "aspect " << c.aspect;
        // At aspect 1.5 with five tiles the right limit is 5 * 1920 + 506.25 = 10106.25.
        EXPECT_NEAR(model.MAX_SCROLL_VALUE, 5 * kTile + c.extra, 0.01f) << "aspect " << c.aspect;
        model.SetCurrentScrollPosition(-1e6f);
        // Compared exactly, because a clamped position is the limit itself and not a computed
        // neighbour.
        EXPECT_EQ(model.CurrentScrollPosition(), model.MIN_SCROLL_VALUE);
        model.SetCurrentScrollPosition(1e6f);
        EXPECT_EQ(model.CurrentScrollPosition(), model.MAX_SCROLL_VALUE);
        // A new tile count moves the right limit but must keep the margin that came from the
        // screen shape.
        model.SetMaxScrollPosition(2);
        EXPECT_NEAR(model.MAX_SCROLL_VALUE, 2 * kTile + c.extra, 0.01f) << "aspect " << c.aspect;
    }
}

TEST(CampaignMapModelTest, EveryAssignmentIsAnnounced) {
    CampaignMapModel model(2.0f, 5);
    int moved = 0, arrows = 0;
    engine::Subscription a = model.ScrollPositionChanged.Subscribe([&] { ++moved; });
    engine::Subscription b = model.OnReturnButtonAvailableChanged.Subscribe([&] { ++arrows; });
    model.SetCurrentScrollPosition(10.0f);
    model.SetCurrentScrollPosition(10.0f);
    model.SetCurrentScrollPosition(-5000.0f);  // clamped, still announced
    model.SetIsReturnButtonAvailable(true);
    // Three assignments, three calls: the repeated 10 counts too, so listeners cannot take a call
    // as proof that the position changed.
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(arrows, 1);
    EXPECT_TRUE(model.IsReturnButtonAvailable());
}

// Each tile stands where the id it shows belongs on the strip, the three cover the
// screen's middle and a tile and a half to each side, and crossing a tile's edge
// relabels one tile only (the one that jumped from one end to the other).
TEST(CampaignMapControllerTest, TilesRecycleAroundTheScreen) {
    // Taken at the loop's first position, so the first step compares equal and adds no
    // relabelling.
    std::array<int, 3> before = CampaignMapController::TileIds(-400.0f);
    int relabelled = 0;
    // Steps of 37 are far shorter than a tile, so no step can cross two edges at once.
    for (float p = -400.0f; p <= 12000.0f; p += 37.0f) {
        const std::array<float, 3> xs = CampaignMapController::TilePlaces(p);
        const std::array<int, 3> ids = CampaignMapController::TileIds(p);
        // The tile whose middle is nearest the screen's: position 959 still gives 0, and 960 gives
        // 1.
        const int middle = static_cast<int>(std::floor((p + kTile / 2) / kTile));
        std::set<int> shown;
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(xs[k], ids[k] * kTile - p, 0.05f) << "tile " << k << " at position " << p;
            EXPECT_LE(std::abs(xs[k]), 1.5f * kTile + 0.05f) << "tile " << k << " at position " << p;
            shown.insert(ids[k]);
        }
        EXPECT_EQ(shown, (std::set<int>{middle - 1, middle, middle + 1})) << "at position " << p;
        int changed = 0;
        for (size_t k = 0; k < 3; ++k)
            if (ids[k] != before[k]) {
                ++changed;
                // A tile leaving one end takes the id past the other end: when {-1, 0, 1} becomes
                // {0, 1, 2}, the tile that showed -1 shows 2, a change of 3.
                EXPECT_EQ(std::abs(ids[k] - before[k]), 3) << "tile " << k << " at position " << p;
            }
        EXPECT_LE(changed, 1) << "at position " << p;
        relabelled += changed;
        before = ids;
    }
    // The middle id runs from 0 at position -400 to 6 at 11995, the last step of the loop.
    EXPECT_EQ(relabelled, 6) << "one relabelling per tile edge crossed";
    // The first labels, as the map opens: tiles 0, 1, 2 show ids 1, 0, -1.
    EXPECT_EQ(CampaignMapController::TileIds(0.0f), (std::array<int, 3>{1, 0, -1}));
}

TEST_F(CampaignMapTest, OpensOnTheActiveLevelWithoutArrows) {
    OpenMap(12);
    // A tile holds ten levels, 192 units each, and the level is centred by taking off half a tile:
    // 12 * 192 - 960 = 1344.
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1344.0f);
    EXPECT_FLOAT_EQ(Model().CurrentLevelSavedPosition, 1344.0f);
    EXPECT_FALSE(Model().IsReturnButtonAvailable());
    EXPECT_FALSE(Menu().backToPositionLeftButton->Owner().ActiveSelf());
    EXPECT_FALSE(Menu().backToPositionRightButton->Owner().ActiveSelf());
    EXPECT_TRUE(Map().Controller->AcceptsInput());

    // More than a tile away, the arrow on the side of the active level shows.
    Model().SetCurrentScrollPosition(1344.0f + 1921.0f);
    EXPECT_TRUE(Model().IsReturnButtonAvailable());
    EXPECT_TRUE(Menu().backToPositionLeftButton->Owner().ActiveSelf());
    // An arrow glides back to the active level.
    Model().SetCurrentScrollPosition(1344.0f + 3000.0f);
    Menu().backToPositionLeftButton->OnClick.Invoke();
    // A little longer than the one-second glide, so the position can be compared exactly.
    w.Wait(1.1);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1344.0f);
    EXPECT_FALSE(Menu().backToPositionLeftButton->Owner().ActiveSelf());
}

TEST_F(CampaignMapTest, ReturnArrowsPointBackToTheActiveLevel) {
    OpenMap(30);
    // Level 30 by the same sum: 30 * 192 - 960 = 4800. It lies far enough in for both sides to be
    // tried without meeting the left limit.
    const float home = 4800.0f;
    ASSERT_FLOAT_EQ(Model().CurrentScrollPosition(), home);
    // A distance of exactly one tile, 1920, shows no arrow; 1921 shows one. Right of home the left
    // arrow shows, and the other way round. Each shown arrow is followed by a case without any, so
    // hiding is tested too.
    struct Case {
        float position;
        bool left, right;
    } cases[] = {{home + 1920.0f, false, false}, {home + 1921.0f, true, false}, {home - 1921.0f, false, true},
                 {home - 1920.0f, false, false}, {home, false, false}};
    for (const Case& c : cases) {
        Model().SetCurrentScrollPosition(c.position);
        EXPECT_EQ(Model().IsReturnButtonAvailable(), c.left || c.right) << c.position;
        EXPECT_EQ(Menu().backToPositionLeftButton->Owner().ActiveSelf(), c.left) << c.position;
        EXPECT_EQ(Menu().backToPositionRightButton->Owner().ActiveSelf(), c.right) << c.position;
    }
}

TEST_F(CampaignMapTest, GlidesToTheNewActiveLevelAfterAFirstWin) {
    OpenMap(13, true);  // level 12 was just won for the first time
    EXPECT_FALSE(w.Scenes().IsMapTransitionActivated) << "the glide is taken once";
    // The map opens on the level just won, 12, while the saved position is already that of level
    // 13, where the glide ends.
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1344.0f);
    EXPECT_FLOAT_EQ(Model().CurrentLevelSavedPosition, 1536.0f);
    EXPECT_FALSE(Map().Controller->AcceptsInput());
    w.Wait(0.5);
    // Half of the 192 units between the two levels: 1344 + 96. The tolerance leaves room for the
    // frame on which the wait ends.
    EXPECT_NEAR(Model().CurrentScrollPosition(), 1440.0f, 4.0f) << "halfway after half a second";
    // 1.05 seconds in all: the glide has arrived, but the second of rest has only begun.
    w.Wait(0.55);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1536.0f);
    EXPECT_FALSE(Map().Controller->AcceptsInput()) << "it rests a second more";
    // Level 13 is the active one and would open at any other time, so only the glide can refuse
    // this tap.
    TapFlag(13);
    EXPECT_FALSE(Selector().IsOpen()) << "no flag taps while gliding";
    // 2.05 seconds in all, past both the glide and the rest.
    w.Wait(1.0);
    EXPECT_TRUE(Map().Controller->AcceptsInput());
    EXPECT_TRUE(Model().IsScrollEnabled);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1536.0f);
}

TEST_F(CampaignMapTest, FlagsShowTheirLevelsAndHidePastBothEnds) {
    OpenMap(12);
    // Ids count from 0 and flag texts from 1, so the bosses at 9 and 19 read 10 and 20. Stars show
    // on completed and active flags, the boss label on the completed boss but not on the locked
    // one. From position 1344 the tiles in place are 0 to 2, levels 0 to 29, which covers each
    // case.
    struct Case {
        int level;
        CampaignFlagState state;
        bool boss, bossLabel, stars, lock, active;
    } cases[] = {
        {9, CampaignFlagState::Completed, true, true, true, false, false},
        {11, CampaignFlagState::Completed, false, false, true, false, false},
        {12, CampaignFlagState::Active, false, false, true, false, true},
        {13, CampaignFlagState::Locked, false, false, false, true, false},
        {19, CampaignFlagState::Locked, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        const FlagPoint* flag = View().FlagOf(c.level);
        ASSERT_NE(flag, nullptr) << c.level;
        EXPECT_EQ(flag->State, c.state) << c.level;
        EXPECT_EQ(flag->Type == CampaignType::Boss, c.boss) << c.level;
        EXPECT_EQ(flag->flagText->text, std::to_string(c.level + 1));
        EXPECT_EQ(flag->bossLabel->ActiveSelf(), c.bossLabel) << c.level;
        EXPECT_EQ(flag->starsHolder->ActiveSelf(), c.stars) << c.level;
        EXPECT_EQ(flag->lockedIcon->ActiveSelf(), c.lock) << c.level;
        EXPECT_EQ(flag->activeIcon->ActiveSelf(), c.active) << c.level;
        const auto& sprites = c.boss ? flag->flagStateSpritesBoss : flag->flagStateSprites;
        // The state's numeric value is the index, so the sprite lists must keep the order of the
        // enum.
        EXPECT_EQ(flag->flagRender->sprite, sprites[static_cast<size_t>(c.state)]) << c.level;
    }

    // At the start the tile left of level 0 has id -1: its flags (levels -10 to -1) are hidden.
    Model().SetCurrentScrollPosition(Model().MIN_SCROLL_VALUE);
    // Without this flag the loop would pass unnoticed if no tile had id -1.
    bool sawNegativeTile = false;
    for (const CampaignMapPart* part : View().BackParts) {
        if (part->ID != -1) continue;
        sawNegativeTile = true;
        for (const FlagPoint* flag : part->FlagPoints) EXPECT_FALSE(flag->Owner().ActiveSelf()) << flag->Owner().Name();
    }
    EXPECT_TRUE(sawNegativeTile);
    EXPECT_EQ(View().ShownFlags().front()->ID, 0);

    // At the end the last level shows and the tile past it shows none.
    Model().SetCurrentScrollPosition(Model().MAX_SCROLL_VALUE);
    EXPECT_EQ(View().ShownFlags().back()->ID, LevelCount() - 1);
    // The count is one past the last id, so a flag found here would stand for a level that does
    // not exist.
    EXPECT_EQ(View().FlagOf(LevelCount()), nullptr);
}

TEST_F(CampaignMapTest, FlagTapsOpenTheSelectorOnlyForPlayableLevels) {
    OpenMap(12);
    // A baseline, so sounds played before the taps do not matter.
    const int selects = w.audio.Count("select_level");
    TapFlag(13);
    EXPECT_FALSE(Selector().IsOpen()) << "a locked level";
    EXPECT_TRUE(Model().IsScrollEnabled);
    EXPECT_EQ(w.audio.Count("select_level"), selects);

    TapFlag(9);
    ASSERT_TRUE(Selector().IsOpen());
    EXPECT_EQ(Selector().LevelId(), 9);
    EXPECT_FALSE(Model().IsScrollEnabled);
    EXPECT_EQ(w.audio.Count("select_level"), selects + 1);
    // The title counts from 1: id 9 is shown as 10.
    EXPECT_EQ(Selector().titleText->text, w.Ctx().LM->Word(CampaignLevelSelector::TitleId) + " 10");
    EXPECT_TRUE(Selector().bossObject->ActiveSelf()) << "level 10 is a boss level";
    EXPECT_FALSE(Selector().swordsObject->ActiveSelf());

    // Level 11 is completed and in view, so the open selector is the only reason to refuse it.
    TapFlag(11);
    EXPECT_EQ(Selector().LevelId(), 9) << "no flag taps while the selector is open";
    EXPECT_EQ(w.audio.Count("select_level"), selects + 1);

    Selector().exitButton->OnClick.Invoke();
    EXPECT_FALSE(Selector().IsOpen());
    EXPECT_TRUE(Model().IsScrollEnabled);

    TapFlag(12);
    ASSERT_TRUE(Selector().IsOpen());
    EXPECT_FALSE(Selector().bossObject->ActiveSelf());
    EXPECT_TRUE(Selector().swordsObject->ActiveSelf());
    // Read just before play, so the difference of 5 is the cost of this start alone.
    const int energy = w.Energy();
    Selector().playButton->OnClick.Invoke();
    EXPECT_EQ(w.Scenes().CurrentMode, Mode::Campaign);
    EXPECT_EQ(w.Scenes().CurrentCampaignLevelId, 12);
    EXPECT_EQ(w.Energy(), energy - 5);
    EXPECT_EQ(w.audio.Count("battle_start_campaign"), 1);
    EXPECT_EQ(Map().Model, nullptr) << "a battle tears the map down";
    EXPECT_EQ(Map().View.Get(), nullptr);
}

TEST_F(CampaignMapTest, SelectorShowsTheSavedStars) {
    // Does not use OpenMap, which leaves no gap between marking the wins and opening the map in
    // which to save the stars.
    w.Start();
    CompleteLevels(w, 5);
    w.Ctx().GlobalDataManager->Model.CurrentLevels()[3].StarsReceived = 2;
    w.PastGuard();
    w.Scenes().ActivateGameMode(Mode::CampaignMap);
    FlagPoint* flag = Map().View.Get()->FlagOf(3);
    ASSERT_NE(flag, nullptr);
    // With two stars saved, the first two images take sprite 1 and the third takes sprite 0. The
    // selector must then show the same.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(flag->starsRenderers[i]->sprite, flag->starsSprites[i < 2 ? 1 : 0]) << i;
    flag->button->OnClick.Invoke();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Selector().starImages[i]->sprite, Selector().starSprites[i < 2 ? 1 : 0]) << i;
}

TEST_F(CampaignMapTest, WorldMapTellsEachWorldsProgress) {
    OpenMap(12);
    Menu().worldMapButton->OnClick.Invoke();
    CampaignWorldMap& worlds = *Menu().campaignWorldMap;
    ASSERT_TRUE(worlds.IsOpen());
    EXPECT_FALSE(Model().IsScrollEnabled);
    const std::vector<CampaignWorld>& config = w.Ctx().CampaignConfig->CampaignWorlds;
    ASSERT_EQ(worlds.Items.size(), config.size());
    // The first world is the current one, with the 12 levels won by OpenMap.
    EXPECT_EQ(worlds.Items[0]->progressBarText->text, "12/" + std::to_string(config[0].Levels.size()));
    for (size_t i = 0; i < config.size(); ++i) {
        EXPECT_EQ(worlds.Items[i]->comingSoonObject->ActiveSelf(), config[i].IsComingSoon) << i;
        // Worlds after the first are locked, but one marked as coming soon shows that label
        // instead of the lock and has no progress bar.
        EXPECT_EQ(worlds.Items[i]->lockedObject->ActiveSelf(), i > 0 && !config[i].IsComingSoon) << i;
        EXPECT_EQ(worlds.Items[i]->progressBarSlider->Owner().ActiveSelf(), !config[i].IsComingSoon) << i;
    }
    worlds.backButton->OnClick.Invoke();
    EXPECT_FALSE(worlds.IsOpen());
    EXPECT_TRUE(Model().IsScrollEnabled);
}

TEST_F(CampaignMapTest, ADragFollowsTheFingerAndAFlingCoastsToTheEnd) {
    OpenMap(12);
    CampaignMapView& view = View();
    // Drags come in screen pixels and the strip has its own units; dividing by this turns one into
    // the other.
    const float ppu = view.PixelsPerMapUnit();
    ASSERT_GT(ppu, 0.0f);
    engine::ui::PointerEvent e;
    // Press and current position start out equal, so the drag begins without a jump.
    e.pressPosition = e.position = {1000.0f, 500.0f};
    view.HandleInitializeDrag(e);
    view.HandleBeginDrag(e);
    w.Frame();
    // 200 px to the left: the levels on the right come in.
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 pixels. A finger moving left raises the scroll position, hence the plus
        // in the check that follows.
        e.position.x = 1000.0f - 20.0f * static_cast<float>(i);
        view.HandleDrag(e);
        w.Frame();
    }
    EXPECT_NEAR(Model().CurrentScrollPosition(), 1344.0f + 200.0f / ppu, 0.5f);
    // A quick flick the same way, then let go: the map coasts on and slows.
    for (int i = 1; i <= 6; ++i) {
        e.position.x -= 150.0f;
        view.HandleDrag(e);
        w.Frame();
    }
    view.HandleEndDrag(e);
    w.Frame();
    // Read one frame after the release, so that step1 is a single frame of pure coasting, with no
    // finger movement in it.
    const float released = Model().CurrentScrollPosition();
    w.Frame();
    const float step1 = Model().CurrentScrollPosition() - released;
    EXPECT_GT(step1, 0.0f) << "it coasts on after the finger lets go";
    w.Wait(0.5);
    const float later = Model().CurrentScrollPosition();
    // Again a single frame, so the two steps are alike in length and can be compared for speed.
    w.Frame();
    EXPECT_LT(Model().CurrentScrollPosition() - later, step1) << "and slows";
    // A finger landing on the coasting map holds it.
    view.HandleInitializeDrag(e);
    w.Frame();
    // Taken after the frame that handles the touch; from here ten more frames must not move the
    // map.
    const float held = Model().CurrentScrollPosition();
    w.game.Frames(10);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), held);

    // A hard fling to the left ends at the start of the strip, not past it.
    e.pressPosition = e.position = {200.0f, 500.0f};
    view.HandleBeginDrag(e);
    w.Frame();
    for (int i = 0; i < 8; ++i) {
        // Moving right lowers the position. Eight steps of 400 pixels at this pace carry the map
        // against the left limit, where it must stay.
        e.position.x += 400.0f;
        view.HandleDrag(e);
        w.Frame();
    }
    view.HandleEndDrag(e);
    w.Wait(3.0);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), Model().MIN_SCROLL_VALUE);
}

TEST_F(CampaignMapTest, MainMenuOnlyHidesTheMapAndReturningMakesItAnew) {
    OpenMap(12);
    // Away from the active level's 1344, so that a map kept from before would be noticed on
    // return.
    Model().SetCurrentScrollPosition(3000.0f);
    Menu().exitButton->OnClick.Invoke();
    ASSERT_EQ(w.Scenes().CurrentMode, Mode::MainMenu);
    // The main menu hides the map but leaves its model in place, unlike a battle, which clears it.
    ASSERT_NE(Map().Model, nullptr);
    EXPECT_FALSE(View().Owner().ActiveSelf());
    EXPECT_FALSE(Menu().Owner().ActiveSelf());
    w.PastGuard();
    w.Scenes().ActivateGameMode(Mode::CampaignMap);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 1344.0f) << "made anew, on the active level";
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_TRUE(Menu().Owner().ActiveSelf());
    EXPECT_TRUE(Model().IsScrollEnabled);
}

TEST_F(CampaignMapTest, InventoryFromTheMapComesBackToTheMap) {
    OpenMap(12);
    w.PastGuard();
    // Also away from 1344: coming back to 2500 shows that the inventory keeps the map, where a
    // trip to the main menu makes a new one.
    Model().SetCurrentScrollPosition(2500.0f);
    // Kept to check that the map's own zoom is back after the inventory.
    const float mapCamera = w.camera.orthographicSize;
    Menu().inventoryButton->OnClick.Invoke();
    ASSERT_EQ(w.Ctx().StateMachine->CurrentState, State::Inventory);
    EXPECT_FALSE(View().Owner().ActiveSelf()) << "the fighter shows instead of the map";
    EXPECT_FALSE(Model().IsScrollEnabled);
    EXPECT_TRUE(FighterShown());
    w.PastGuard();
    InventoryWindow& inventory = *w.Ctx().UIMonoInstaller->InventoryWindow;
    inventory.BackButton->OnClick.Invoke();
    ASSERT_EQ(w.Ctx().StateMachine->CurrentState, State::CampaignMap);
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_TRUE(Menu().Owner().ActiveSelf());
    EXPECT_TRUE(Model().IsScrollEnabled);
    EXPECT_FALSE(FighterShown());
    EXPECT_FLOAT_EQ(w.camera.orthographicSize, mapCamera);
    EXPECT_FLOAT_EQ(Model().CurrentScrollPosition(), 2500.0f) << "the map as it was left";
}

TEST_F(CampaignMapTest, InventoryWaitsForTheMenusGuard) {
    OpenMap(12);
    w.PastGuard();
    Menu().inventoryButton->OnClick.Invoke();
    ASSERT_EQ(w.Ctx().StateMachine->CurrentState, State::Inventory);
    // No waiting between entering the inventory and the second tap, which keeps that tap inside
    // the guard time. Going back is not held up by it.
    w.Ctx().UIMonoInstaller->InventoryWindow->BackButton->OnClick.Invoke();
    ASSERT_EQ(w.Ctx().StateMachine->CurrentState, State::CampaignMap);
    // Within 0.6 s of entering the inventory the button does nothing, the map included.
    Menu().inventoryButton->OnClick.Invoke();
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::CampaignMap);
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_TRUE(Model().IsScrollEnabled);
    // A refused tap must change nothing at all: neither hide the map, nor stop its scrolling, nor
    // bring out the fighter.
    EXPECT_FALSE(FighterShown());
}

// Building the fighters per mode: how many, where, facing which way, whose armour and
// spells they share, the helmet from the worn piece, the hit markers, the aim points,
// the trajectory query and the start-up that makes the manager.
#include "PlayerWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ColliderData.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/spells/SpellView.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <gtest/gtest.h>

using namespace player_test;
using engine::Vec2;

namespace {

// Starts the game's modes and checks the fighters that the player manager builds: their place,
// facing, armour, spells, helmet, aim points and trajectories. Worn gear goes into the progress
// data before Start, because the fighters are built from it during that call. A table of modes
// covers what differs between them, and single tests cover helmet stats, revival, aiming and
// activation. The last test runs the whole game's start-up instead of the small world. Markers
// collects the hit markers on a fighter's object and its children, so a test can check that each
// one names the right owner.
std::vector<ColliderData*> Markers(const PlayerView& view) {
    std::vector<ColliderData*> markers;
    view.Owner().GetComponentsInChildren(markers);
    return markers;
}

struct ModeCase {
    const char* name;
    Mode mode;
    // A pointer to member, so a row can name a config field before any config exists; the test
    // applies it to the running world's ScenesConfig.
    Vector3 ScenesConfig::*position;
    bool twoFighters;
    bool sharesProgress;  // worn armour and spells are the progress model's
    bool getsHelmet;      // a worn helmet is built into a battle helmet
};

// googletest makes a new fixture for each row, and with it a new PlayerWorld.
class BuildPerModeTest : public ::testing::TestWithParam<ModeCase> {
protected:
    PlayerWorld w;
};

TEST_P(BuildPerModeTest, FightersStandWhereTheModeWantsThemAndWearWhatItSays) {
    const ModeCase& c = GetParam();
    w.world.Own({ThrowObjectName::Stone});
    w.Wear(ArmorName::HELMET_KNIGHT, 2);
    auto spell = std::make_shared<SpellModel>();
    // The pointer is kept so that the test can tell this very spell from a copy of it.
    w.Progress().WearedSpells[0] = spell;
    w.Start(c.mode);

    Player& one = w.One();
    const ScenesConfig& scenes = *w.Ctx().ScenesConfig;
    EXPECT_EQ(one.View->Owner().GetTransform().Position(), (scenes.*c.position).XY());
    EXPECT_EQ(one.Model->SourceType, ObjectSource::Player1);
    EXPECT_EQ(one.Model->ID(), 0);
    EXPECT_FALSE(one.View->Mirrored()) << "player one faces right";
    for (ColliderData* marker : Markers(*one.View)) {
        EXPECT_EQ(marker->Source, ObjectSource::Player1);
        EXPECT_EQ(marker->ID, 0);
    }

    // Compares addresses, not contents: a sharing fighter points at the progress model's own
    // armour, so a change there reaches it without copying.
    EXPECT_EQ(one.Model->WearedArmor == &w.Progress().WearedArmor, c.sharesProgress);
    if (c.sharesProgress) {
        ASSERT_EQ(one.Model->Spells().size(), 1u);
        EXPECT_EQ(one.Model->Spells().at(0), spell);
    } else {
        EXPECT_TRUE(one.Model->Spells().empty());
    }
    // In the menu modes and with two players the piece is worn but no battle helmet is built, so
    // the model has none and the head marker stays a plain Head. The two must agree, in every
    // mode.
    EXPECT_EQ(one.Model->Helmet.has_value(), c.getsHelmet);
    EXPECT_EQ(one.View->HeadColliderData->Type, c.getsHelmet ? ColliderType::Helmet : ColliderType::Head);
    // Whichever way it was built, the head shows the worn helmet's set.
    EXPECT_EQ(one.View->Dress->CurrentLabel(CharacterCategory::Head), "Knight");

    // Stops here if the second fighter is missing, before Two() is used.
    ASSERT_EQ(w.manager->PlayerTwo != nullptr, c.twoFighters);
    if (!c.twoFighters) return;
    Player& two = w.Two();
    EXPECT_EQ(two.View->Owner().GetTransform().Position(), scenes.TWO_PLAYERS_MOD_SECOND_PLAYER_POS.XY());
    EXPECT_EQ(two.Model->SourceType, ObjectSource::Player2);
    EXPECT_TRUE(two.View->Mirrored()) << "player two faces left";
    for (ColliderData* marker : Markers(*two.View)) EXPECT_EQ(marker->Source, ObjectSource::Player2);
    // Together with the next check this makes three separate armour objects: the progress model's,
    // player one's and player two's.
    EXPECT_NE(two.Model->WearedArmor, &w.Progress().WearedArmor);
    EXPECT_NE(two.Model->WearedArmor, one.Model->WearedArmor) << "each has its own";
    EXPECT_TRUE(two.Model->Spells().empty());
    EXPECT_FALSE(two.Model->Helmet.has_value());
    // The aim's x axis is inverted only for the fighter that faces left, in step with Mirrored
    // above.
    EXPECT_FALSE(w.Trajectory(one).InvertedAxisX);
    EXPECT_TRUE(w.Trajectory(two).InvertedAxisX);
}

// The function at the end turns each row's name into the test's name, so names must be unique and
// hold only letters, digits or underscores. CampaignMap has no position of its own and uses the
// main menu's.
INSTANTIATE_TEST_SUITE_P(
    Modes, BuildPerModeTest,
    ::testing::Values(
        ModeCase{"TwoPlayers", Mode::TwoPlayers, &ScenesConfig::SINGLE_MODE_PLAYER_POS, true, false, false},
        ModeCase{"MainMenu", Mode::MainMenu, &ScenesConfig::MAIN_MENU_MODE_PLAYER_POS, false, true, false},
        ModeCase{"CampaignMap", Mode::CampaignMap, &ScenesConfig::MAIN_MENU_MODE_PLAYER_POS, false, true, false},
        ModeCase{"Campaign", Mode::Campaign, &ScenesConfig::SINGLE_MODE_PLAYER_POS, false, true, true},
        ModeCase{"Infinity", Mode::Infinity, &ScenesConfig::SINGLE_MODE_PLAYER_POS, false, true, true},
        ModeCase{"PvP", Mode::PvP, &ScenesConfig::SINGLE_MODE_PLAYER_POS, false, true, true},
        ModeCase{"Tutorial", Mode::Tutorial, &ScenesConfig::SINGLE_MODE_PLAYER_POS, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildTest, TheBattleHelmetTakesTheWornPiecesCurrentStats) {
    PlayerWorld w;
    // Level 3, Mythic: health 40 + 5 x 2 = 50; armour 6 + 1 x 2 + 3 = 11.
    w.Wear(ArmorName::HELMET_KNIGHT, 3, Rank::Mythic);
    w.Start(Mode::Campaign);
    const std::optional<Helmet>& helmet = w.One().Model->Helmet;
    ASSERT_TRUE(helmet.has_value());
    EXPECT_FLOAT_EQ(helmet->Health(), 50.0f);
    // Health equal to full health: the helmet enters the battle undamaged.
    EXPECT_FLOAT_EQ(helmet->FullHealth(), 50.0f);
    EXPECT_FLOAT_EQ(helmet->Armor(), 11.0f);
    EXPECT_EQ(helmet->Data.ArmorName, ArmorName::HELMET_KNIGHT);
}

// With nothing worn, the model, the head marker and the drawn head must all say so.
TEST(BuildTest, WithoutAWornHelmetTheBattleFighterHasNone) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    EXPECT_FALSE(w.One().Model->Helmet.has_value());
    EXPECT_EQ(w.One().View->HeadColliderData->Type, ColliderType::Head);
    EXPECT_EQ(w.One().View->Dress->CurrentLabel(CharacterCategory::Head), "Default");
}

TEST(BuildTest, RevivalGivesANewHelmetAndTheHeadWearsItAgain) {
    PlayerWorld w;
    w.Wear(ArmorName::HELMET_KNIGHT, 2);
    w.Start(Mode::Campaign);
    Player& one = w.One();
    // A hit knocked it off.
    one.Model->Helmet->SetHealth(0.0f);
    one.Model->Helmet.reset();
    // No real hit lands in this test, so the model and the view are each cleared by hand;
    // RestoreHelmet has to bring back both.
    one.View->SetHelmet(std::nullopt);

    // The old helmet is gone from the model, so the new one can only come from the piece still
    // worn.
    one.Controller->RestoreHelmet();
    ASSERT_TRUE(one.Model->Helmet.has_value());
    // Level 2 gives 40 + 5 x 1 = 45, full health again after the 0 set above.
    EXPECT_FLOAT_EQ(one.Model->Helmet->Health(), 45.0f);
    EXPECT_EQ(one.View->HeadColliderData->Type, ColliderType::Helmet);
    EXPECT_EQ(one.View->Dress->CurrentLabel(CharacterCategory::Head), "Knight");
}

TEST(BuildTest, TheFighterTemplateCarriesSixNumberedAimPoints) {
    PlayerWorld w;
    w.Start(Mode::Campaign);
    const PlayerView& view = *w.One().View;
    ASSERT_GE(view.ThrowObjectsPositions.size(), 6u);
    // The place in the list must match the number in the name: entry 3 is "ThrowObjectsPosition3".
    // A template with its points out of order would fail here, and points beyond the sixth are
    // checked too.
    for (size_t i = 0; i < view.ThrowObjectsPositions.size(); ++i)
        EXPECT_EQ(view.ThrowObjectsPositions[i]->Owner().Name(), "ThrowObjectsPosition" + std::to_string(i));
    // The spell effects are on the fighter, hidden until their spells are cast.
    ASSERT_NE(view.MagicDomeView, nullptr);
    ASSERT_NE(view.BerserkView, nullptr);
    EXPECT_FALSE(view.MagicDomeView->Owner().ActiveSelf());
    EXPECT_FALSE(view.BerserkView->Owner().ActiveSelf());
}

TEST(BuildTest, AimingFindsEachFightersTrajectory) {
    PlayerWorld w;
    // Taken once, before any fighter exists, and used to the end: the answers must follow the
    // manager's present state, not what was there when the reference was taken.
    const BattleQueries& queries = BattleQueriesOf(w.Ctx());
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Player1), nullptr) << "no fighter yet";
    w.Start(Mode::TwoPlayers);
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Player1), &w.Trajectory(w.One()));
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Player2), &w.Trajectory(w.Two()));
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Enemy), nullptr);
    // After Disable the query must give null again, not the trajectory of the last fight.
    w.manager->Disable();
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Player1), nullptr);

    // The second start, on the same manager, must not leave player two behind from the first.
    w.Start(Mode::Infinity);
    EXPECT_NE(queries.TrajectoryOf(ObjectSource::Player1), nullptr);
    EXPECT_EQ(queries.TrajectoryOf(ObjectSource::Player2), nullptr) << "one fighter outside the two-players mode";
    EXPECT_EQ(w.manager->PlayerBySource(ObjectSource::Enemy), nullptr);
}

TEST(BuildTest, ActivateRaisesOnActivateAndEnables) {
    PlayerWorld w;
    int raised = 0;
    // Added before Start, because the event is raised during it.
    w.manager->OnActivate.Add([&] { ++raised; });
    w.Start(Mode::Campaign);
    EXPECT_TRUE(w.manager->Enabled);
    EXPECT_EQ(raised, 1);
}

// Nothing here builds a fighter or sets the hook by hand; both must come from the game's own
// start-up.
TEST(BuildTest, StartUpMakesThePlayerManagerAndItsAimingQuery) {
    test_support::TestGame game;
    game.Start();
    GlobalContext& ctx = game.Ctx();
    ASSERT_TRUE(ctx.InputManager->Queries.PlayerTrajectory) << "the hook is set";
    // The main menu, the first mode, built a fighter; the hook answers for it.
    const Player* one = ctx.PlayerManager->PlayerOne.get();
    // Both pointers are checked before the last line goes through them.
    ASSERT_NE(one, nullptr);
    ASSERT_NE(one->TrajectoryManager, nullptr);
    // Compares addresses, so the hook must return the live fighter's own trajectory model.
    EXPECT_EQ(ctx.InputManager->Queries.TrajectoryOf(ObjectSource::Player1), one->TrajectoryManager->Model.get());
}

}  // namespace

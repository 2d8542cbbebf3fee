#pragma once
// The combat tests' headless battle (the started game, no mode entered) with a small
// armour catalogue of known numbers in place of the shipped one, and any other
// catalogue the test gives (its spells, say); the audio manager plays into the game's
// recorder.
#include "CombatWorld.h"

#include "game/economy/ArmorModel.h"
#include "game/economy/ArmorName.h"
#include "game/economy/Rank.h"

#include <memory>
#include <string>
#include <vector>

class AudioManager;
class GlobalDataModel;
class Player;
class PlayerManager;
class ThrowObjectBase;
class TrajectoryModel;
class UIMonoInstaller;
class WorldSpaceUIPool;

namespace player_test {

// The test armour catalogue (every other piece is unknown to it):
//   BODY_KNIGHT    set Knight  Health 50 +10/level (Rare +5), Armor 4, Regen 0.5,
//                              TotalDamage 0.1, HeavyDamage 0.2
//   HELMET_KNIGHT  set Knight  Health 40 +5/level, Armor 6 +1/level (Mythic +3)
//   LEGS_BIKER     set Biker   Health 20, LightDamage 0.15
//   BOOTS_PUBG     set Pubg    Armor 2, MagicDamage 0.3
//   RING_GOLD                  Health 10, MagicCooldown 0.25
//   AMULET_SILVER              Regen 1.2
class PlayerWorld {
public:
    explicit PlayerWorld(ConfigOverrides configs = {});
    ~PlayerWorld();
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // The manager's Prepare and Activate in `mode`, as the mode switcher does.
    void Start(Mode mode);
    Player& One();
    Player& Two();
    TrajectoryModel& Trajectory(Player& player);
    ThrowObjectBase* Held(Player& player);

    // Puts a piece on through the progress model (its worn-item event fires).
    void Wear(ArmorName name, int level = 1, ::Rank rank = Rank::Common);
    void TakeOff(ArmorType type);

    // A finger down at `at` (bottom-left pixels) and the frame that sees it; the same
    // for the release.
    void Press(engine::Vec2 at = {600, 400});
    void Release(engine::Vec2 at = {600, 400});
    // Press, set the power to `force` and the aim to `angle` degrees, release.
    void ThrowWith(float force, float angle = 30.0f, engine::Vec2 at = {600, 400});

    GlobalContext& Ctx() { return world.Ctx(); }
    GlobalDataModel& Progress();

    combat_test::CombatWorld world;
    test_support::RecordingOutput& audioOut = world.game.audio;
    test_support::RecordingVibration& vibration = world.game.vibration;
    AudioManager* audio = nullptr;
    UIMonoInstaller* screens = nullptr;
    WorldSpaceUIPool* uiPool = nullptr;
    PlayerManager* manager = nullptr;
};

}  // namespace player_test

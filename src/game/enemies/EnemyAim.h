#pragma once
// The throwing enemies' aim: their shuffled weapon queue, which of the player's aim
// points a throw goes to, the launch velocity that lands it there, and the arm sweep
// shown while they aim.
#include "engine/core/Math.h"
#include "game/combat/ThrowObjectName.h"
#include "game/enemies/catalogue/EnemyConfig.h"

#include <deque>
#include <random>
#include <vector>

namespace enemy_aim {

// The player's aim points by number: 0 the head, 1 the body, 2..5 further points.
constexpr int HEAD_POINT = 0;
constexpr int BODY_POINT = 1;
constexpr int FIRST_SHOT_POINT = 2;
constexpr int LOWEST_OTHER_POINT = 2;
constexpr int HIGHEST_OTHER_POINT = 5;
constexpr int AIM_POINTS = 6;
// Flight time of a throw, whole seconds, drawn from [2, 5).
constexpr int MIN_FLIGHT_SECONDS = 2;
constexpr int MAX_FLIGHT_SECONDS_EXCLUSIVE = 5;
constexpr int AIM_STEPS = 50;
constexpr float THROW_SPIN = 10.0f;

// Each weapon's name `Chance` times in list order, shuffled by Fisher-Yates (k from
// n - 1 down to 1 swaps with a uniform position in 0..k).
std::deque<ThrowObjectName> ShuffledWeaponQueue(const std::vector<AvailableEnemyWeapon>& weapons, std::mt19937& random);

// The aim point for a draw d in 1..100: the head when d > headAccuracy, else the body
// when d > bodyAccuracy, else `otherPoint` (a uniform draw from 2..5).
int AimPointForDraw(int d, int headAccuracy, int bodyAccuracy, int otherPoint);
// Draws d and the other point.
int DrawAimPoint(int headAccuracy, int bodyAccuracy);

// The launch velocity from `from` that passes through `to` after `seconds` under
// `gravity` (only its downward pull counts).
engine::Vec2 FlightVelocity(engine::Vec2 from, engine::Vec2 to, float seconds, engine::Vec2 gravity);

// Animator "Y" at aim step `step` of sweep `scenario` (0 or 1).
float ArmSweepY(int scenario, int step);

}  // namespace enemy_aim

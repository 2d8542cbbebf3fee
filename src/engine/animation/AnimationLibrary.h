#pragma once
// Animation assets by name, loaded once and shared: clips and controllers from
// assets/animations/<name>.json, skeletons from their JSON asset (by default the
// fighter's, sprites/characters/skeleton) merged with the attachment points that
// assets/animations/attachment_points.json lists for them. Failures are logged once
// and remembered as empty.
//
// The fighters' controller (kFighterController) and what the character code drives:
//   State (int)    0 idle ("hero_idle"), 1 "1H_throw", 2 "2H_throw", 3 "magic_blast_throw 1",
//                  4 "2H_bow_throw", 5 "walk_1H_MELEE", 6 "walk_shielded", 7 "attack_1H_MELEE".
//                  One-shots (1-4, 7) go back to idle at their end and start again while
//                  State keeps their number: set it back to 0 once the action is under way.
//   Swing (int)    with State 0: 1..4 aim one-handed ("1H_swing"), two-handed ("2H_swing"),
//                  magic ("magic_swing"), bow ("bow_swing"); 0 goes back to idle.
//   X (float)      aiming power 0..1: winds the throwing arm back (bow: draws the string).
//   Y (float)      launch angle in degrees above level, 0..90: tilts torso and arms; the
//                  throws follow it too (the bow arm points exactly along it).
//   MOVESPEED      scales the walks (at 1 the planted foot slides back 1.4 units a second).
//   ATKSPD         scales the throws and the strike.
// Events: "throw" at the release of every throw, "hit" at the strike's impact, "step"
// at each foot contact of a walk.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

#include <memory>
#include <string>

namespace engine {

class AnimationLibrary {
public:
    static constexpr const char* kFighterSkeleton = "sprites/characters/skeleton";
    static constexpr const char* kFighterController = "fighter_controller";

    static std::shared_ptr<const AnimationClip> Clip(const std::string& name);
    static std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    static std::shared_ptr<const SkeletonData> SkeletonAsset(const std::string& asset = kFighterSkeleton);
    // Forgets everything (tests that switch the assets folder; tools that reload).
    static void ClearCache();
};

}  // namespace engine

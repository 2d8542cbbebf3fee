#pragma once
// Template (prefab) support for the animation components. Types and fields:
//   "Skeleton":       skeleton (asset, default "sprites/characters/skeleton"), set (outfit
//                     label, default "default"), labels ({category: label} overrides, e.g.
//                     {"head": "grunt"}), orderOffset (added to every part's draw order),
//                     mirrored (face left). Builds the bone tree under the object.
//   "Animator":       controller (required: assets/animations/<name>.json), speed,
//                     enabled, parameters ({name: value} start values: whole numbers for
//                     ints, numbers for floats, true/false for bools, true sets a trigger)
//   "SpriteResolver": category (required), label (default "default"); adds a
//                     SpriteRenderer when the object has none (put a "Sprite" first to
//                     choose its size, pivot and order)
// Bad fields are logged with the template's file and the field ("Animator.speed").
// The Animator finds its skeleton on first update, so component order does not matter.
namespace engine {

void RegisterAnimationComponents();

}  // namespace engine

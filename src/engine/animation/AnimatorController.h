#pragma once
// An animator controller: parameters, states and transitions, authored as JSON
// (assets/animations/<name>.json), shared read-only by every Animator that uses it.
//
//   {
//     "parameters": [ { "name": "State", "type": "int", "default": 0 },      // int|float|bool|trigger
//                     { "name": "X", "type": "float" } ],
//     "defaultState": "idle",                                              // default: the first state
//     "states": [
//       { "name": "idle", "clip": "hero_idle" },
//       { "name": "walk", "clip": "walk_1H_MELEE", "speed": 1, "speedParameter": "MOVESPEED" },
//       { "name": "aim", "blend": { "x": "X", "y": "Y",                     // a 2D blend of clips
//           "children": [ { "clip": "1H_swing", "at": [0, 0] }, { "clip": "1H_swing_power", "at": [1, 0] } ] } }
//     ],
//     "transitions": [
//       { "from": "any", "to": "1H_throw", "when": [["State", "==", 1]], "duration": 0.08 },
//       { "from": ["1H_throw", "2H_throw"], "to": "idle", "exitTime": 1.0, "duration": 0.25 }
//     ]
//   }
//
// Conditions: [name, op, number] with op ==, !=, <, <=, >, >= for int and float
// parameters; [name] or [name, "==", true|false] for bools; [name] for a trigger (taken
// transitions consume it). Every condition must hold. "exitTime" (normalized: 1 = the
// end of the first pass) additionally waits for the state to get there; in a looping
// state an exit time below 1 is met in every pass from that point on. "duration" is
// the cross-fade in seconds; "offset" the normalized time the target starts at.
// Transitions from "any" state are tried first, then the current state's, each in file
// order; an "any" transition never restarts the state it targets unless
// "canTransitionToSelf" is set.
//
// A 2D blend weighs its children by gradient-band interpolation over their "at"
// points (both axes normalised to the points' extent, parameters clamped to it). The
// children run in step (one normalized time, the blended length); the events of the
// heaviest child fire.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Int, Float, Bool, Trigger };

struct ParameterValue {
    int i = 0;
    float f = 0.0f;
    bool b = false;  // bools and triggers
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    ParameterValue initial;
};

struct BlendChild {
    int clip = -1;  // index into AnimatorController::Clips()
    Vec2 position{};
};

struct AnimatorState {
    std::string name;
    int clip = -1;                  // a single clip, or ...
    std::vector<BlendChild> blend;  // ... a 2D blend of clips
    int blendX = -1, blendY = -1;   // float parameters placing the blend
    float speed = 1.0f;
    int speedParameter = -1;        // a float parameter that multiplies `speed`
    bool IsBlend() const { return !blend.empty(); }
};

enum class ConditionOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, IsTrue, IsFalse, Triggered };

struct TransitionCondition {
    int parameter = -1;
    ConditionOp op = ConditionOp::IsTrue;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  // kAnyState or a state index
    int to = -1;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = false;
};

// Gradient-band weights of `points` at `at` (summing to 1), written to `weights`.
void Blend2DWeights(const std::vector<Vec2>& points, Vec2 at, std::vector<float>& weights);

class AnimatorController {
public:
    static constexpr int kAnyState = -1;
    using ClipProvider = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    // Builds a controller; clips come from `clips` (AnimationLibrary::Clip for assets).
    // Bad fields, unknown names and missing clips are logged with `file` and left out.
    // No value when no state is usable.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, std::string_view file,
                                                              const ClipProvider& clips);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    int DefaultState() const { return _defaultState; }
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    // Every bone some clip animates, in first-seen order.
    const std::vector<std::string>& AnimatedBones() const { return _bones; }
    // Those whose visibility some clip keys.
    const std::vector<std::string>& VisibilityBones() const { return _visibilityBones; }

private:
    int AddClip(const std::string& name, const ClipProvider& clips, std::string_view file, const std::string& field);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<std::string> _bones, _visibilityBones;
    int _defaultState = 0;
};

}  // namespace engine

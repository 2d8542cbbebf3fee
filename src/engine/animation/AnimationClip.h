#pragma once
// A keyframed animation of a skeleton's bones, authored as assets/animations/<name>.json:
//
//   {
//     "length": 0.9,                 // seconds; default: the last key's time (1 for a single pose)
//     "loop": false,                 // default false
//     "curve": "linear",             // default curve of every key: linear|ease|easeIn|easeOut|step
//     "keys": [                      // key poses in time order
//       { "time": 0.0, "curve": "easeOut",
//         "pose":    { "torso": 10, "r_upper_arm": -115 },      // degrees added to the rest angle
//         "offset":  { "hip": [0, -0.06] },                      // added to the rest joint
//         "scale":   { "torso": [1, 1.02] },                     // multiplies the rest scale
//         "visible": { "l_forearm": true } },                    // shows / hides the bone's sprite
//       ...
//     ],
//     "events": [ { "time": 0.32, "name": "throw" } ]
//   }
//
// Each bone channel interpolates between the keys that mention it; a key's curve shapes
// the segment that starts at it. Visibility steps. Before its first key and after its
// last a channel holds the nearest key, except in a looping clip, where the last key
// runs on into the first one at `length` (so a loop needs no closing key, though one
// equal to the first is fine). Events fire when playback crosses their time: once per
// pass, again on every loop.
#include "engine/animation/Pose.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Curve : uint8_t { Linear, Ease, EaseIn, EaseOut, Step };

// Shapes 0..1 along a segment.
float ApplyCurve(Curve curve, float u);
std::optional<Curve> CurveFromName(std::string_view name);

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Curve curve = Curve::Linear;
};

struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<float>> rotation;
    std::vector<Keyframe<Vec2>> offset;
    std::vector<Keyframe<Vec2>> scale;
    std::vector<Keyframe<bool>> visible;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop) : _name(std::move(name)), _length(length), _loop(loop) {}

    // Builds a clip from its JSON; bad fields are logged with `file` and skipped. No value
    // when nothing usable is left (not an object, no keys, a bad length).
    static std::optional<AnimationClip> FromJson(const nlohmann::json& json, std::string name, std::string_view file);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Looping() const { return _loop; }
    const std::vector<BoneTrack>& Tracks() const { return _tracks; }
    const std::vector<AnimationEvent>& Events() const { return _events; }
    int TrackIndex(std::string_view bone) const;  // -1 when the clip does not animate it

    // Clip seconds -> the time the keys are read at: wrapped into [0, length) when
    // looping, clamped to [0, length] otherwise.
    double LocalTime(double time) const;

    // Writes the channels that track keys into `out`, leaving the others as they are.
    void SampleTrack(size_t track, double time, BonePose& out) const;
    // One bone at a time; the rest pose for a bone the clip does not animate.
    BonePose SampleBone(std::string_view bone, double time) const;

    // Names of the events crossed when playback moves from normalized time `from` to `to`
    // (unwrapped: 2.5 is half-way through the third pass). The span is (from, to], or
    // [from, to] when `includeFrom` (the very first step of a playback).
    void CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& out) const;

    // For code-built clips (tools, tests, benchmarks).
    BoneTrack& AddTrack(std::string bone);
    void AddEvent(float time, std::string name);

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<BoneTrack> _tracks;
    std::vector<AnimationEvent> _events;  // sorted by time
};

}  // namespace engine

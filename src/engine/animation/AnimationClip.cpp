/*
 * Turns a clip's JSON into per-bone channels of keys and reads them back as poses. FromJson fills
 * the clip through AddTrack and AddEvent, which keep one track per bone and the events in time
 * order. Sampling goes from SampleBone or SampleTrack through LocalTime, which folds the time into
 * the clip, to SampleKeys, which picks the two keys around it, and Between, which blends them
 * along the first key's curve. Key and event times are in seconds, while CollectEvents takes its
 * span in passes of the clip.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// A bool has no in-between, so the earlier key's value holds for the whole segment; the overload
// lets the key templates work for visibility too.
bool Mix(bool a, bool, float) { return a; }

template <class T>
T Between(const Keyframe<T>& a, const Keyframe<T>& b, float u) {
    // Step returns early so that the held value comes back exactly, with no arithmetic on it.
    if (a.curve == Curve::Step) return a.value;
    return Mix(a.value, b.value, ApplyCurve(a.curve, std::clamp(u, 0.0f, 1.0f)));
}

// `t` is already local (wrapped or clamped). Returns false when there are no keys.
template <class T>
bool SampleKeys(const std::vector<Keyframe<T>>& keys, float t, bool loop, float length, T& out) {
    if (keys.empty()) return false;
    if (keys.size() == 1) {
        out = keys.front().value;
        return true;
    }
    // Finds the first key later than t, which needs keys in rising time order. A time exactly on a
    // key therefore starts that key's segment.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; });
    const Keyframe<T>& first = keys.front();
    const Keyframe<T>& last = keys.back();
    if (it == keys.begin() || it == keys.end()) {
        if (!loop) {
            out = it == keys.begin() ? first.value : last.value;
            return true;
        }
        // The wrap segment: from the last key on to the first one, one length later.
        float span = first.time + length - last.time;
        // With keys at 0.2 and 0.8 in a clip of length 1, the wrap segment spans 0.4. At t = 0.9
        // it is 0.1 in, so u = 0.25; at t = 0.1 it is 0.3 in, so u = 0.75.
        float since = it == keys.end() ? t - last.time : t + length - last.time;
        out = span > 0 ? Between(last, first, since / span) : first.value;
        return true;
    }
    const Keyframe<T>& a = *(it - 1);
    const Keyframe<T>& b = *it;
    // The divisor is above zero, since a.time <= t < b.time by the search above.
    out = Between(a, b, (t - a.time) / (b.time - a.time));
    return true;
}

}  // namespace

float ApplyCurve(Curve curve, float u) {
    switch (curve) {
        case Curve::Linear: return u;
        // Starts and ends with zero slope: u = 0.25 gives 0.0625 * 2.5 = 0.15625, and u = 0.5
        // stays 0.5.
        case Curve::Ease: return u * u * (3.0f - 2.0f * u);
        case Curve::EaseIn: return u * u;
        case Curve::EaseOut: return 1.0f - (1.0f - u) * (1.0f - u);
        case Curve::Step: return 0.0f;
    }
    return u;
}

std::optional<Curve> CurveFromName(std::string_view name) {
    if (name == "linear") return Curve::Linear;
    if (name == "ease") return Curve::Ease;
    if (name == "easeIn") return Curve::EaseIn;
    if (name == "easeOut") return Curve::EaseOut;
    if (name == "step") return Curve::Step;
    return std::nullopt;
}

int AnimationClip::TrackIndex(std::string_view bone) const {
    for (size_t i = 0; i < _tracks.size(); ++i)
        if (_tracks[i].bone == bone) return int(i);
    return -1;
}

// Returns the bone's existing track or a new empty one. The reference points into _tracks, so
// adding another bone can invalidate it; use it before the next call.
BoneTrack& AnimationClip::AddTrack(std::string bone) {
    for (auto& t : _tracks)
        if (t.bone == bone) return t;
    _tracks.push_back({});
    _tracks.back().bone = std::move(bone);
    return _tracks.back();
}

void AnimationClip::AddEvent(float time, std::string name) {
    // Inserting after events of equal time keeps those in the order they were added.
    auto it = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(it, AnimationEvent{time, std::move(name)});
}

double AnimationClip::LocalTime(double time) const {
    // Written as a negation so that a NaN length also gives 0 and never reaches fmod.
    if (!(_length > 0)) return 0.0;
    if (_loop) {
        double t = std::fmod(time, double(_length));
        // fmod keeps the sign of its input: -0.25 in a clip of length 1 stays -0.25 and is moved
        // to 0.75.
        return t < 0 ? t + _length : t;
    }
    return std::clamp(time, 0.0, double(_length));
}

void AnimationClip::SampleTrack(size_t track, double time, BonePose& out) const {
    const BoneTrack& tr = _tracks[track];
    float t = float(LocalTime(time));
    // The result is ignored on purpose: a channel without keys leaves its part of `out` as the
    // caller set it.
    SampleKeys(tr.rotation, t, _loop, _length, out.rotation);
    SampleKeys(tr.offset, t, _loop, _length, out.offset);
    SampleKeys(tr.scale, t, _loop, _length, out.scale);
    SampleKeys(tr.visible, t, _loop, _length, out.visible);
}

BonePose AnimationClip::SampleBone(std::string_view bone, double time) const {
    BonePose p;
    int i = TrackIndex(bone);
    if (i >= 0) SampleTrack(size_t(i), time, p);
    return p;
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& out) const {
    if (_events.empty() || !(to >= from) || !(_length > 0)) return;
    // Leaving out the start keeps an event on the border between two steps from firing in both.
    auto crossed = [&](double t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    if (!_loop) {
        for (const auto& e : _events)
            if (crossed(e.time / _length)) out.push_back(e.name);
        return;
    }
    // An event at the very end of a loop is the next pass's start; order by when they happen.
    std::vector<std::pair<double, const std::string*>> hits;
    // Tries each event in each pass the span touches. With length 2, an event at 0.5 sits at 0.25
    // of a pass, so a span from 0.9 to 1.3 rejects 0.25 and takes 1.25.
    for (double pass = std::floor(from); pass <= std::floor(to); pass += 1.0) {
        for (const auto& e : _events) {
            double at = pass + std::fmod(double(e.time) / _length, 1.0);
            if (crossed(at)) hits.emplace_back(at, &e.name);
        }
    }
    // An event at the clip's end is last in _events but maps to the start of a pass, so the hits
    // are not yet in order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& h : hits) out.push_back(*h.second);
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string name, std::string_view file) {
    if (!json.is_object()) {
        LogBadField(file, "(root)", "must be a JSON object");
        return std::nullopt;
    }
    FieldReader root(json, file);
    bool loop = false;
    root.Opt("loop", loop);
    Curve defaultCurve = Curve::Linear;
    std::string curveName;
    if (root.Opt("curve", curveName)) {
        if (auto c = CurveFromName(curveName)) defaultCurve = *c;
        else root.Bad("curve", "must be linear, ease, easeIn, easeOut or step");
    }
    // Without a length the clip lasts until its last key; a length of 0 or less makes no clip.
    float length = 0.0f;
    const bool explicitLength = root.Opt("length", length);
    if (explicitLength && !(length > 0)) {
        root.Bad("length", "must be above zero");
        return std::nullopt;
    }
    const nlohmann::json* keyList = root.Find("keys");
    if (!keyList || !keyList->is_array() || keyList->empty()) {
        root.Bad("keys", "must be a non-empty array of key poses");
        return std::nullopt;
    }

    AnimationClip clip(std::move(name), length, loop);
    // Below any legal time, so a first key at 0 passes the order check; still negative after the
    // loop means that no key was accepted.
    float lastTime = -1.0f;
    const auto& keys = *keyList;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string where = "keys[" + std::to_string(i) + "]";
        if (!keys[i].is_object()) {
            LogBadField(file, where, "must be an object");
            continue;
        }
        FieldReader key(keys[i], file, where);
        // All of the key is read before its time is judged, so a bad time hides nothing else.
        float time = 0.0f;
        const bool timed = key.Req("time", time);
        std::string curveText;
        const bool curved = key.Opt("curve", curveText);
        const nlohmann::json* pose = key.Find("pose");
        const nlohmann::json* offset = key.Find("offset");
        const nlohmann::json* scale = key.Find("scale");
        const nlohmann::json* visible = key.Find("visible");
        if (!timed) continue;
        // A rejected key does not move lastTime: of the times 0, 0.5, 0.3 and 0.6 only 0.3 is
        // dropped.
        if (time < 0 || time <= lastTime) {
            key.Bad("time", "must be at or above zero and after the previous key");
            continue;
        }
        if (explicitLength && time > length) {
            key.Bad("time", "lies past the clip's length");
            continue;
        }
        lastTime = time;
        Curve curve = defaultCurve;
        if (curved) {
            if (auto c = CurveFromName(curveText)) curve = *c;
            else key.Bad("curve", "must be linear, ease, easeIn, easeOut or step");
        }
        // One value per bone, read as `Value`; a bad one costs only that bone's key.
        auto channel = [&]<class Value>(const char* field, const nlohmann::json* map, Value value, auto&& add) {
            if (!map) return;
            if (!map->is_object()) return key.Bad(field, "must be an object of bone names");
            // The track is asked for only after the value was read, so a bone with nothing but bad
            // values gets no track.
            for (const auto& [bone, v] : map->items())
                if (key.Read(v, value, key.Path(std::string(field) + "." + bone))) add(clip.AddTrack(bone), value);
        };
        channel("pose", pose, 0.0f, [&](auto& track, float degrees) { track.rotation.push_back({time, degrees, curve}); });
        channel("offset", offset, Vec2{}, [&](auto& track, Vec2 v) { track.offset.push_back({time, v, curve}); });
        channel("scale", scale, Vec2{}, [&](auto& track, Vec2 v) { track.scale.push_back({time, v, curve}); });
        channel("visible", visible, false, [&](auto& track, bool shown) { track.visible.push_back({time, shown, Curve::Step}); });
    }
    if (lastTime < 0) {
        LogBadField(file, "keys", "holds no usable key");
        return std::nullopt;
    }
    // Must come before the events, whose times are checked against the final length. A lone key at
    // 0 would give length 0, at which LocalTime and CollectEvents do nothing useful, so it gets
    // one second.
    if (!explicitLength) clip._length = lastTime > 0 ? lastTime : 1.0f;

    if (const nlohmann::json* eventList = root.Find("events")) {
        const auto& events = *eventList;
        if (!events.is_array()) {
            root.Bad("events", "must be an array");
        } else {
            for (size_t i = 0; i < events.size(); ++i) {
                std::string where = "events[" + std::to_string(i) + "]";
                if (!events[i].is_object()) {
                    LogBadField(file, where, "must be an object");
                    continue;
                }
                FieldReader ev(events[i], file, where);
                float time = 0.0f;
                std::string evName;
                if (ev.Req("time", time) && (time < 0 || time > clip._length)) ev.Bad("time", "lies outside the clip");
                // The name is read even after a bad time, so one load reports both problems.
                ev.Req("name", evName, NonEmpty());
                if (ev.Ok()) clip.AddEvent(time, std::move(evName));
            }
        }
    }
    return clip;
}

}  // namespace engine

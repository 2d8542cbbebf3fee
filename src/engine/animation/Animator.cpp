/*
 * Plays a controller's states on a skeleton's bones. Each Update advances the current playback
 * and, during a fade, the previous one, then takes at most one transition, writes the pose to the
 * bone transforms and last fires the events it gathered. Playback time counts passes of the state
 * and is not wrapped, so 2.5 is half-way through the third. Bones are addressed by their index in
 * _bound, which Bind lays out in the order of the controller's AnimatedBones; poses, snapshots and
 * track maps all use that index.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One bit per type, so that a lookup can accept several types at once, as GetBool does.
constexpr int Kind(ParameterType t) { return 1 << int(t); }
constexpr int kIntKind = Kind(ParameterType::Int);
constexpr int kFloatKind = Kind(ParameterType::Float);
constexpr int kBoolKind = Kind(ParameterType::Bool);
constexpr int kTriggerKind = Kind(ParameterType::Trigger);

// CurrentStateName returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string kNoState;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    if (_controller)
        for (const auto& p : _controller->Parameters()) _values.push_back(p.initial);
    _current = _previous = Playback{};
    _fading = _fromSnapshot = false;
    // Forces a new Bind at the next EnsureBound, even if the same controller was set again.
    _boundFor = nullptr;
}

bool Animator::SetController(const std::string& assetName) {
    auto c = AnimationLibrary::Controller(assetName);
    // A failed load leaves the controller in use and its playback untouched.
    if (!c) {
        Log::Error("animator: controller '" + assetName + "' cannot be loaded");
        return false;
    }
    SetController(std::move(c));
    return true;
}

void Animator::SetEnabled(bool enabled, float blendIn) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!enabled) return;
    // While disabled, Update does nothing and other code may move the bones. Blending in captures
    // where they stand now and fades from there to the current state, which needs the binding to
    // be up to date first.
    if (blendIn > 0 && _controller && _current.state >= 0) {
        EnsureBound();
        CapturePose(_snapshot);
        _fading = _fromSnapshot = true;
        _fadeElapsed = 0.0f;
        _fadeDuration = blendIn;
    }
}

void Animator::Warn(const std::string& key, const std::string& message) const {
    if (!_warned.insert(key).second) return;
    std::string who = Owner().Name();
    Log::Warning("animator on '" + who + "': " + message);
}

// Resolves a name to an index into _values, or -1 after a warning if it is unknown or of a type
// outside kindMask. Setters then do nothing and getters return zero or false.
int Animator::Param(std::string_view name, int kindMask, const char* what) const {
    int i = _controller ? _controller->ParameterIndex(name) : -1;
    if (i < 0) {
        Warn("param:" + std::string(name), "no parameter '" + std::string(name) + "'");
        return -1;
    }
    if (!(Kind(_controller->Parameters()[size_t(i)].type) & kindMask)) {
        // `what` is part of the key, so one name misused both as an int and as a float is reported
        // once for each.
        Warn("kind:" + std::string(name) + what, "parameter '" + std::string(name) + "' is not " + what);
        return -1;
    }
    return i;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, kIntKind, "an int"); i >= 0) _values[size_t(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, kFloatKind, "a float"); i >= 0) _values[size_t(i)].f = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, kBoolKind, "a bool"); i >= 0) _values[size_t(i)].b = value;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays raised until a transition that tests it is taken or ResetTrigger lowers it.
    if (int i = Param(name, kTriggerKind, "a trigger"); i >= 0) _values[size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, kTriggerKind, "a trigger"); i >= 0) _values[size_t(i)].b = false;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, kIntKind, "an int");
    return i >= 0 ? _values[size_t(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, kFloatKind, "a float");
    return i >= 0 ? _values[size_t(i)].f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, kBoolKind | kTriggerKind, "a bool or a trigger");
    return i >= 0 && _values[size_t(i)].b;
}
bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->ParameterIndex(name) >= 0;
}

bool Animator::Play(std::string_view state, float crossFade, float normalizedTime) {
    int s = _controller ? _controller->StateIndex(state) : -1;
    if (s < 0) {
        Warn("state:" + std::string(state), "no state '" + std::string(state) + "'");
        return false;
    }
    // Skips conditions and exit times; naming the state already playing restarts it.
    StartTransition(s, crossFade, normalizedTime);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    if (!_controller || _current.state < 0) return kNoState;
    return _controller->States()[size_t(_current.state)].name;
}

const AnimationClip* Animator::CurrentClip() const {
    if (!_controller || _current.state < 0) return nullptr;
    // EventClip refills the blend scratch buffers and so is not const; the playback itself does
    // not change.
    return const_cast<Animator*>(this)->EventClip(_current.state);
}

void Animator::EnsureBound() {
    const Skeleton* sk = _skeleton.Reachable();
    // A binding is stale when the controller changed, or when the skeleton is gone or has another
    // version than the one bound. Without a skeleton Bind runs on each call, so one that appears
    // later is picked up.
    bool stale = _boundFor != _controller.get() || (_skeleton.IsSet() && (!sk || sk->Version() != _skeletonVersion));
    if (stale || !sk) Bind();
}

void Animator::Bind() {
    _skeleton.Reset();
    _bound.clear();
    _trackBinding.clear();
    _boundFor = _controller.get();
    if (!_controller) return;
    Skeleton* sk = Owner().GetComponent<Skeleton>();
    // A skeleton on the animator's own object wins over one further down.
    if (!sk) sk = Owner().GetComponentInChildren<Skeleton>();
    if (!sk) {
        Warn("skeleton", "finds no skeleton to animate");
        return;
    }
    _skeleton = sk;
    _skeletonVersion = sk->Version();
    const auto& names = _controller->AnimatedBones();
    const auto& shown = _controller->VisibilityBones();
    for (const auto& name : names) {
        BoundBone b;
        b.bone = sk->BoneIndex(name);
        if (b.bone < 0) Warn("bone:" + name, "the skeleton has no bone '" + name + "' that a clip animates");
        else b.object = sk->Bone(size_t(b.bone));
        if (b.object) {
            b.sprite = b.object->GetComponent<SpriteRenderer>();
            b.drivesVisibility = std::find(shown.begin(), shown.end(), name) != shown.end();
        }
        // A missing bone still gets an entry, with no object, so that _bound keeps the same
        // indices as `names`.
        _bound.push_back(b);
    }
    for (const auto& clip : _controller->Clips()) {
        std::vector<int> map;
        for (const auto& t : clip->Tracks()) {
            // Relies on AnimatedBones naming the bone of each track; a bone not in it would give
            // an index past the end of _bound.
            auto it = std::find(names.begin(), names.end(), t.bone);
            int i = int(it - names.begin());
            // _trackBinding[clip][track] is an index into _bound, or -1 for a track whose bone the
            // skeleton lacks.
            map.push_back(_bound[size_t(i)].object ? i : -1);
        }
        _trackBinding.push_back(std::move(map));
    }
    // A snapshot taken for a different number of bones no longer lines up with _bound, so that
    // fade is dropped.
    if (_fromSnapshot && _snapshot.size() != _bound.size()) _fading = _fromSnapshot = false;
}

void Animator::StartTransition(int to, float duration, float offset) {
    if (duration > 0 && _current.state >= 0) {
        if (_fading) {
            // Interrupting a fade: fade on from the blend as it stands.
            EnsureBound();
            EvaluatePose(_snapshot);
            _fromSnapshot = true;
        } else {
            // The old state is kept as a playback, not a frozen pose, so it goes on moving while
            // it fades out.
            _previous = _current;
            _fromSnapshot = false;
        }
        _fading = true;
        _fadeElapsed = 0.0f;
        _fadeDuration = duration;
    } else {
        _fading = _fromSnapshot = false;
    }
    // The `true` marks the playback as fresh, so that an event exactly at its start time fires
    // too.
    _current = Playback{to, std::max(0.0, double(offset)), true};
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const ParameterValue& v = _values[size_t(c.parameter)];
        // Ints are compared as floats, since thresholds are shared by both types. Bools and
        // triggers ignore x and use v.b.
        float x = _controller->Parameters()[size_t(c.parameter)].type == ParameterType::Int ? float(v.i) : v.f;
        bool ok = false;
        switch (c.op) {
            case ConditionOp::Equal: ok = x == c.threshold; break;
            case ConditionOp::NotEqual: ok = x != c.threshold; break;
            case ConditionOp::Less: ok = x < c.threshold; break;
            case ConditionOp::LessOrEqual: ok = x <= c.threshold; break;
            case ConditionOp::Greater: ok = x > c.threshold; break;
            case ConditionOp::GreaterOrEqual: ok = x >= c.threshold; break;
            case ConditionOp::IsTrue:
            case ConditionOp::Triggered: ok = v.b; break;
            case ConditionOp::IsFalse: ok = !v.b; break;
        }
        if (!ok) return false;
    }
    // An empty condition list holds, which leaves the choice to the exit time, if there is one.
    return true;
}

bool Animator::ExitReached(float exitTime) const {
    double n = _current.time;
    // Below 1 a looping state is judged within each pass: with exit time 0.8, time 2.9 passes and
    // 2.1 does not. From 1 up, total time counts, so 2 means after two full passes. A state that
    // does not loop runs on past 1, so once reached it stays reached.
    if (exitTime >= 1.0f || !StateLoops(_current.state)) return n >= exitTime;
    return n - std::floor(n) >= exitTime;
}

void Animator::EvaluateTransitions() {
    // List order is priority: the first transition that qualifies is taken and ends the search.
    for (const auto& t : _controller->Transitions()) {
        if (t.from != AnimatorController::kAnyState && t.from != _current.state) continue;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target at each update.
        if (t.from == AnimatorController::kAnyState && t.to == _current.state && !t.canTransitionToSelf) continue;
        if (!ConditionsHold(t)) continue;
        if (t.exitTime && !ExitReached(*t.exitTime)) continue;
        // Triggers are used up only by the transition taken, so one that still waits for its exit
        // time finds its trigger raised later.
        for (const auto& c : t.conditions)
            if (c.op == ConditionOp::Triggered) _values[size_t(c.parameter)].b = false;
        StartTransition(t.to, t.duration, t.offset);
        return;
    }
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = _controller->States()[size_t(state)];
    float k = s.speed;
    if (s.speedParameter >= 0) k *= _values[size_t(s.speedParameter)].f;
    // Negative products count as standing still; states never play backwards.
    return std::max(k, 0.0f);
}

bool Animator::StateLoops(int state) const {
    const AnimatorState& s = _controller->States()[size_t(state)];
    // For a blend the first clip decides for the whole state.
    int clip = s.IsBlend() ? s.blend.front().clip : s.clip;
    return _controller->Clips()[size_t(clip)]->Looping();
}

void Animator::BlendWeights(const AnimatorState& s) {
    _points.clear();
    for (const auto& c : s.blend) _points.push_back(c.position);
    // An axis with no parameter sits at 0. The result goes to the shared _weights, which the next
    // call overwrites.
    Vec2 at{s.blendX >= 0 ? _values[size_t(s.blendX)].f : 0.0f, s.blendY >= 0 ? _values[size_t(s.blendY)].f : 0.0f};
    Blend2DWeights(_points, at, _weights);
}

float Animator::StateLength(int state) {
    const AnimatorState& s = _controller->States()[size_t(state)];
    const auto& clips = _controller->Clips();
    if (!s.IsBlend()) return clips[size_t(s.clip)]->Length();
    BlendWeights(s);
    float len = 0.0f;
    // The length is weighted like the pose: clips of 1 and 2 seconds at weights 0.75 and 0.25 give
    // 1.25. All clips of a blend share one normalized time, so they stay in step despite different
    // lengths.
    for (size_t i = 0; i < s.blend.size(); ++i) len += _weights[i] * clips[size_t(s.blend[i].clip)]->Length();
    return len;
}

const AnimationClip* Animator::EventClip(int state) {
    const AnimatorState& s = _controller->States()[size_t(state)];
    const auto& clips = _controller->Clips();
    if (!s.IsBlend()) return clips[size_t(s.clip)].get();
    BlendWeights(s);
    // Only the heaviest clip supplies events, so clips with matching events do not fire them
    // twice; on a tie the first one wins.
    size_t best = size_t(std::max_element(_weights.begin(), _weights.end()) - _weights.begin());
    return clips[size_t(s.blend[best].clip)].get();
}

void Animator::Advance(Playback& p, float step) {
    if (p.state < 0) return;
    float len = StateLength(p.state);
    if (!(len > 0)) return;
    // Converts seconds to passes: a step of 0.1 at speed 2 over a length of 0.8 moves 0.25.
    double dn = double(step) * StateSpeed(p.state) / len;
    // With no movement the playback stays fresh, so an event at its start waits for the first real
    // step.
    if (!(dn > 0)) return;
    EventClip(p.state)->CollectEvents(p.time, p.time + dn, p.fresh, _events);
    p.time += dn;
    p.fresh = false;
}

void Animator::SampleClip(int clip, double seconds, Pose& out) const {
    const auto& c = *_controller->Clips()[size_t(clip)];
    const auto& map = _trackBinding[size_t(clip)];
    for (size_t t = 0; t < map.size(); ++t)
        if (map[t] >= 0) c.SampleTrack(t, seconds, out[size_t(map[t])]);
}

void Animator::SampleState(const Playback& p, Pose& out) {
    out.assign(_bound.size(), BonePose{});
    const AnimatorState& s = _controller->States()[size_t(p.state)];
    const auto& clips = _controller->Clips();
    if (!s.IsBlend()) {
        SampleClip(s.clip, p.time * clips[size_t(s.clip)]->Length(), out);
        return;
    }
    BlendWeights(s);
    const std::vector<float>& weights = _weights;  // sampling clips leaves them alone
    // The weighted values are summed up, so scale must start at 0: scales of 1 and 1.2 at weight
    // 0.5 each give 1.1.
    for (auto& b : out) b = BonePose{0.0f, {}, {0.0f, 0.0f}, true};
    float heaviest = -1.0f;
    for (size_t i = 0; i < s.blend.size(); ++i) {
        float w = weights[i];
        if (w <= 0) continue;
        // Reset for each clip, so a bone this clip does not animate adds its default pose and not
        // the previous clip's.
        _child.assign(_bound.size(), BonePose{});
        SampleClip(s.blend[i].clip, p.time * clips[size_t(s.blend[i].clip)]->Length(), _child);
        // Visibility cannot be averaged, so it follows the heaviest clip so far.
        bool lead = w > heaviest;
        if (lead) heaviest = w;
        for (size_t b = 0; b < out.size(); ++b) {
            out[b].rotation += _child[b].rotation * w;
            out[b].offset += _child[b].offset * w;
            out[b].scale += _child[b].scale * w;
            if (lead) out[b].visible = _child[b].visible;
        }
    }
}

void Animator::EvaluatePose(Pose& out) {
    SampleState(_current, out);
    if (!_fading) return;
    const Pose* from = &_snapshot;
    if (!_fromSnapshot) {
        SampleState(_previous, _from);
        from = &_from;
    }
    // 0.05 seconds into a fade of 0.2 gives 0.25, a quarter of the way to the current state. A
    // zero duration counts as finished and avoids the division.
    float w = _fadeDuration > 0 ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < out.size() && i < from->size(); ++i) out[i] = LerpPose((*from)[i], out[i], w);
}

void Animator::CapturePose(Pose& out) const {
    out.assign(_bound.size(), BonePose{});
    const Skeleton* sk = _skeleton.Reachable();
    if (!sk) return;
    float sign = sk->Mirrored() ? -1.0f : 1.0f;
    for (size_t i = 0; i < _bound.size(); ++i) {
        const BoundBone& b = _bound[i];
        if (!b.object) continue;
        const BoneData& rest = sk->Data().bones[size_t(b.bone)];
        const Transform& t = b.object->GetTransform();
        // Undoes what ApplyPose writes, so change both together. Mirrored, with a rest angle of
        // 10, a local rotation of -35 gives 35 - 10 = 25, and ApplyPose turns that back into (10 +
        // 25) * -1 = -35.
        out[i].rotation = t.localRotation * sign - rest.angle;
        out[i].offset = {t.localPosition.x * sign - rest.joint.x, t.localPosition.y - rest.joint.y};
        out[i].scale = t.localScale;
        out[i].visible = b.sprite ? b.sprite->visible : true;
    }
}

void Animator::ApplyPose() {
    const Skeleton* sk = _skeleton.Reachable();
    // Must come before EvaluatePose: without a skeleton _trackBinding is empty, and sampling would
    // index into it.
    if (!sk || _bound.empty()) return;
    EvaluatePose(_final);
    float sign = sk->Mirrored() ? -1.0f : 1.0f;
    for (size_t i = 0; i < _bound.size(); ++i) {
        const BoundBone& b = _bound[i];
        if (!b.object) continue;
        const BoneData& rest = sk->Data().bones[size_t(b.bone)];
        const BonePose& p = _final[i];
        Transform& t = b.object->GetTransform();
        t.localPosition = {(rest.joint.x + p.offset.x) * sign, rest.joint.y + p.offset.y};
        t.localRotation = (rest.angle + p.rotation) * sign;
        t.localScale = p.scale;
        // Sprites whose visibility no clip drives are left alone, so other code can show or hide
        // them.
        if (b.drivesVisibility && b.sprite) b.sprite->visible = p.visible;
    }
}

void Animator::Update(float dt) {
    if (!_enabled || !_controller) return;
    EnsureBound();
    // Enters the default state on the first update, unless Play has already chosen one.
    if (_current.state < 0) _current = Playback{_controller->DefaultState(), 0.0, true};
    // The animator's speed scales fades as well: at 0.5 a fade of 0.2 takes 0.4 seconds, and at 0
    // it stands still.
    float step = std::max(dt, 0.0f) * std::max(speed, 0.0f);
    _events.clear();
    Advance(_current, step);
    if (_fading) {
        // The state fading out still collects its events, which follow the current state's in the
        // list.
        if (!_fromSnapshot) Advance(_previous, step);
        _fadeElapsed += step;
        if (_fadeElapsed >= _fadeDuration) _fading = _fromSnapshot = false;
    }
    // Runs after the advance, so exit times see this frame's time, and before ApplyPose, so a cut
    // shows in the same frame.
    EvaluateTransitions();
    ApplyPose();
    if (_events.empty()) return;
    // Handlers may play states (which collect no events here) or destroy the fighter.
    std::vector<std::string> fired;
    // Handlers run last, when the bones already hold this frame's pose. Swapping the list out
    // keeps the loop independent of _events.
    fired.swap(_events);
    for (const auto& e : fired) OnEvent.Invoke(e);
}

}  // namespace engine

#pragma once
// Plays an AnimatorController on the Skeleton of its object (or the first one below
// it): a state machine of clips and 2D blends driven by parameters, with cross-fades
// and animation events. Update(dt) is called by AnimationSystem::Update each frame
// with the frame's scaled delta.
//
// Each Update: the current state (and the one fading out) advance by dt * speed *
// the state's speed, crossing events are collected; transitions are tried (at most
// one per update; the new state starts from its offset and moves from the next
// update on); the pose is written to the bones; then OnEvent fires for each event,
// so handlers see the bones in the pose of the frame the event happened in and may
// call Play or set parameters freely.
//
// Only bones some clip of the controller animates are written, and only their
// local transforms (visibility just for bones whose visibility a clip keys), so the
// character code may hang things on bones and points freely.
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Skeleton;
class SpriteRenderer;

class Animator : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Animator;
    Animator() { SetKind(kKind); }
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
        SetController(std::move(controller));
    }

    // Replaces the controller: parameters take its defaults, the default state starts
    // on the next Update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // By asset name (AnimationLibrary); false, logged, when it cannot be loaded.
    bool SetController(const std::string& assetName);
    const AnimatorController* Controller() const { return _controller.get(); }

    float speed = 1.0f;  // multiplies every state's playback and the cross-fades; below 0 counts as 0

    bool Enabled() const { return _enabled; }
    // A disabled animator leaves the bones alone (the ragdoll owns them) and fires no
    // events. On enabling, with blendIn > 0 the bones ease from wherever they were into
    // the animated pose over that many seconds.
    void SetEnabled(bool enabled, float blendIn = 0.0f);

    // Parameters. An unknown name or the wrong kind is logged once and ignored; getters
    // then return 0 / false.
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // bools and triggers
    bool HasParameter(std::string_view name) const;

    // Goes to a state now, or cross-fades to it over crossFade seconds, starting at
    // normalizedTime. False (logged once) for an unknown state.
    bool Play(std::string_view state, float crossFade = 0.0f, float normalizedTime = 0.0f);

    // Empty before the first Update or Play.
    const std::string& CurrentStateName() const;
    // The clip playing (for a blend: its heaviest child); nullptr before the start.
    const AnimationClip* CurrentClip() const;
    // Unwrapped: 1 is the end of the first pass; keeps growing past the end of a clip.
    double NormalizedTime() const { return _current.time; }
    bool IsInTransition() const { return _fading; }

    Event<const std::string&> OnEvent;

    void Update(float dt);

private:
    struct Playback {
        int state = -1;
        double time = 0.0;  // normalized, unwrapped
        bool fresh = true;  // not advanced yet: an event at its very start still fires
    };
    struct BoundBone {
        GameObject* object = nullptr;
        int bone = -1;  // skeleton bone index
        SpriteRenderer* sprite = nullptr;
        bool drivesVisibility = false;
    };

    int Param(std::string_view name, int kindMask, const char* what) const;
    void Warn(const std::string& key, const std::string& message) const;
    void EnsureBound();
    void Bind();
    void StartTransition(int to, float duration, float offset);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(float exitTime) const;
    void EvaluateTransitions();
    float StateSpeed(int state) const;
    float StateLength(int state);
    bool StateLoops(int state) const;
    const AnimationClip* EventClip(int state);
    void BlendWeights(const AnimatorState& s);
    void Advance(Playback& p, float step);
    void SampleState(const Playback& p, Pose& out);
    void SampleClip(int clip, double seconds, Pose& out) const;
    void EvaluatePose(Pose& out);
    void CapturePose(Pose& out) const;
    void ApplyPose();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _values;
    bool _enabled = true;

    Handle<Skeleton> _skeleton;
    int _skeletonVersion = -1;
    const AnimatorController* _boundFor = nullptr;
    std::vector<BoundBone> _bound;                 // one per AnimatedBones() entry
    std::vector<std::vector<int>> _trackBinding;   // per clip: track -> bound index, or -1

    Playback _current, _previous;
    bool _fading = false, _fromSnapshot = false;
    float _fadeElapsed = 0.0f, _fadeDuration = 0.0f;
    Pose _snapshot, _from, _child, _final;
    std::vector<float> _weights;
    std::vector<Vec2> _points;
    std::vector<std::string> _events;
    mutable std::set<std::string> _warned;
};

}  // namespace engine

/*
 * Checks how an Animator plays states, fires clip events, blends poses and reads its controller
 * data. Most tests step it by hand with Update or Run and then compare the state name, the
 * normalised time, the bone rotations or the events received. The first group uses small
 * controllers written as JSON over clips whose angles make the blend weight readable. The second
 * drives the shipped fighter controller through its parameters. The last group needs no skeleton
 * and tests the blend weights and the messages for faulty controller data.
 */
#include "AnimTestUtil.h"

#include "engine/animation/AnimationSystem.h"

#include <cmath>

using namespace animtest;

namespace {

// A fighter whose controller is written in the test.
class AnimatorTest : public FighterTest {
protected:
    // The clips must be registered before a test calls Make, because a controller looks its clips
    // up by name while it loads.
    void SetUp() override {
        FighterTest::SetUp();
        // One second without looping, with its event exactly half-way, so elapsed seconds and
        // normalised time are the same number.
        clips.Add("once", R"({"length": 1, "keys": [{"time": 0, "pose": {"torso": 0}}, {"time": 1, "pose": {"torso": 10}}],
                               "events": [{"time": 0.5, "name": "e"}]})");
        // A single key holds the torso at 0, so any other angle seen while this clip plays was
        // written by something else.
        clips.Add("loop", R"({"length": 1, "loop": true, "keys": [{"time": 0, "pose": {"torso": 0}}],
                               "events": [{"time": 0.25, "name": "q"}]})");
        // Its event sits on the loop point itself, the boundary between two passes.
        clips.Add("start", R"({"length": 1, "loop": true, "keys": [{"time": 0, "pose": {"torso": 0}}],
                                "events": [{"time": 0, "name": "s"}]})");
        // Three constant poses at 0, 40 and -40 degrees: the torso's angle alone tells how far a
        // fade has come, for example 20 for half-way from A to B.
        clips.Add("A", HoldClip("torso", 0));
        clips.Add("B", HoldClip("torso", 40));
        clips.Add("C", HoldClip("torso", -40));
    }
    // Loads the controller, puts an animator on the fighter and records each event name in events.
    // The handler captures the fixture, which outlives the test body.
    Animator* Make(const std::string& controllerJson) {
        auto c = clips.Controller(controllerJson);
        EXPECT_NE(c, nullptr);
        auto* a = fighter->AddComponent<Animator>(c);
        a->OnEvent.Add([this](const std::string& e) { events.push_back(e); });
        return a;
    }
    // Three states and no transitions, so the state changes only when a test calls Play.
    Animator* EventAnimator() {
        return Make(R"({"states": [{"name": "once", "clip": "once"}, {"name": "loop", "clip": "loop"},
                                   {"name": "start", "clip": "start"}]})");
    }
    // With no defaultState given, the animator starts in the first state, A. A goes to B on the
    // trigger Go with a 0.5 s fade; B goes to C only when Mode is 2 and B has played at least half
    // its length.
    Animator* FadeAnimator() {
        return Make(R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Mode", "type": "int"}],
            "states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "B"}, {"name": "C", "clip": "C"}],
            "transitions": [{"from": "A", "to": "B", "when": [["Go"]], "duration": 0.5},
                            {"from": "B", "to": "C", "when": [["Mode", "==", 2]], "exitTime": 0.5}]})");
    }
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }

    ClipSet clips;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AnimatorTest, EventFiresOncePerCrossingInSmallSteps) {
    Animator* a = EventAnimator();
    a->Play("once");
    // Runs past the end of the one-second clip, so a repeat at the end or after it would show up
    // as a second entry.
    Run(*a, 1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"e"}));
}

TEST_F(AnimatorTest, EventFiresWhenAFrameSkipsOverIt) {
    Animator* a = EventAnimator();
    a->Play("once");
    a->Update(0.1f);
    EXPECT_EQ(Count("e"), 0);
    a->Update(0.8f);  // 0.1 -> 0.9 passes 0.5 inside one frame
    EXPECT_EQ(Count("e"), 1);
    a->Update(5.0f);  // a finished one-shot stays quiet
    EXPECT_EQ(Count("e"), 1);
}

TEST_F(AnimatorTest, EventFiresAgainOnEveryLoop) {
    Animator* a = EventAnimator();
    a->Play("loop");
    // After 3 s the next event is due at 3.25, so the 2 s step that follows crosses 3.25 and 4.25
    // and raises the count from 3 to 5.
    Run(*a, 3.0f);
    EXPECT_EQ(Count("q"), 3);  // 0.25, 1.25, 2.25
    a->Update(2.0f);           // one frame over two more passes: both counted
    EXPECT_EQ(Count("q"), 5);
}

TEST_F(AnimatorTest, EventAtTheStartFiresOnTheFirstStepAndEachLoop) {
    Animator* a = EventAnimator();
    a->Play("start");
    a->Update(0.0f);  // no time passed: nothing crossed yet
    EXPECT_EQ(Count("s"), 0);
    // The step from 0 to 0.1 includes its starting point, which is how an event at time 0 fires on
    // the first pass.
    a->Update(0.1f);
    EXPECT_EQ(Count("s"), 1);
    Run(*a, 2.0f);  // 0.1 -> 2.1 crosses 1 and 2
    EXPECT_EQ(Count("s"), 3);
}

TEST_F(AnimatorTest, DisabledAnimatorFiresNothingAndLeavesTheBones) {
    Animator* a = EventAnimator();
    a->Play("loop");
    a->Update(0.1f);
    // The torso is set by hand to an angle no clip here produces, so 77 surviving the updates
    // proves the disabled animator wrote nothing.
    Bone("torso").localRotation = 77;  // the ragdoll has it now
    a->SetEnabled(false);
    a->Update(5.0f);
    // Goes through the system as well, since that is the route a running game takes to reach the
    // animators.
    AnimationSystem::Update(scene, 5.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Rot("torso"), 77.0f);
    EXPECT_NEAR(a->NormalizedTime(), 0.1, 1e-6);
    a->SetEnabled(true);
    // The clock stood still at 0.1 while disabled; this step takes it to 0.3, past the event at
    // 0.25, and writes the clip's 0 over the 77.
    a->Update(0.2f);
    EXPECT_EQ(Count("q"), 1);
    EXPECT_EQ(Rot("torso"), 0.0f);
}

TEST_F(AnimatorTest, EventsOfTheStateFadingOutStillFire) {
    Animator* a = EventAnimator();
    a->Play("once");
    a->Update(0.4f);
    a->Play("loop", 0.5f);  // "once" keeps playing while it fades out
    // The outgoing clip moves from 0.4 to 0.6 and crosses its event at 0.5. The incoming one
    // reaches only 0.2, short of its own event at 0.25, so the list holds just the first.
    a->Update(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"e"}));
}

TEST_F(AnimatorTest, HandlersMayPlayAnotherState) {
    Animator* a = EventAnimator();
    // Calls Play from inside Update, while the animator is still delivering the events of the
    // state being left. The animator must carry on with the new state and not return to the old
    // one.
    a->OnEvent.Add([&](const std::string& e) {
        if (e == "e") a->Play("loop");
    });
    a->Play("once");
    a->Update(0.6f);
    EXPECT_EQ(a->CurrentStateName(), "loop");
    // Enough to pass the new state's event at 0.25 once and too little to reach 1.25.
    a->Update(0.3f);
    EXPECT_EQ(Count("q"), 1);
}

TEST_F(AnimatorTest, CrossFadeBlendsBoneRotations) {
    Animator* a = FadeAnimator();
    a->Update(0.0f);
    EXPECT_EQ(a->CurrentStateName(), "A");
    a->Play("B", 0.4f);
    // Half of the 0.4 s fade: 0 + (40 - 0) * 0.5 = 20. The second half ends the fade exactly, so
    // IsInTransition must already be false at that point.
    a->Update(0.2f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_NEAR(Rot("torso"), 20.0f, 1e-3f);
    a->Update(0.2f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_NEAR(Rot("torso"), 40.0f, 1e-3f);
}

TEST_F(AnimatorTest, TriggeredTransitionFadesAndConsumesTheTrigger) {
    Animator* a = FadeAnimator();
    a->Update(0.0f);
    a->SetTrigger("Go");
    // A trigger can be read like a bool: true while it waits, false once a transition has used it.
    EXPECT_TRUE(a->GetBool("Go"));
    // An update of no time still evaluates transitions. The current state is the target from this
    // moment, although the fade has not yet moved the pose.
    a->Update(0.0f);
    EXPECT_EQ(a->CurrentStateName(), "B");
    EXPECT_FALSE(a->GetBool("Go"));
    // 0.25 s of the 0.5 s fade gives 20 degrees, and the same again reaches 40.
    a->Update(0.25f);
    EXPECT_NEAR(Rot("torso"), 20.0f, 1e-3f);
    a->Update(0.25f);
    EXPECT_NEAR(Rot("torso"), 40.0f, 1e-3f);
}

TEST_F(AnimatorTest, InterruptedFadeContinuesFromTheBlendAsItStands) {
    Animator* a = FadeAnimator();
    a->Update(0.0f);
    a->Play("B", 0.4f);
    a->Update(0.2f);  // torso at 20
    // The new fade starts from the blended 20 degrees, not from A or B. Half-way to C that gives
    // 20 + (-60) * 0.5 = -10; starting from B's 40 would give 0 and a visible jump.
    a->Play("C", 0.4f);
    a->Update(0.2f);
    EXPECT_NEAR(Rot("torso"), 20.0f + (-40.0f - 20.0f) * 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateAndTheConditions) {
    Animator* a = FadeAnimator();
    a->Play("B");
    a->SetInteger("Mode", 2);
    // Mode already matches, but 0.3 is before the exit time of 0.5, so B has to stay.
    a->Update(0.3f);
    EXPECT_EQ(a->CurrentStateName(), "B");
    a->Update(0.3f);  // B is a 1 s loop: 0.6 is past the 0.5 exit time
    EXPECT_EQ(a->CurrentStateName(), "C");
    a->Play("B");
    // Now the reverse: 0.7 is past the exit time but the condition fails, so B stays again. Both
    // have to hold.
    a->SetInteger("Mode", 0);
    a->Update(0.7f);
    EXPECT_EQ(a->CurrentStateName(), "B");
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    Animator* a = EventAnimator();
    a->speed = 0.5f;
    a->Play("once");
    // 0.8 s at half speed is 0.4 of the clip, just short of the event at 0.5. A negative speed
    // afterwards leaves the time where it is.
    a->Update(0.8f);
    EXPECT_NEAR(a->NormalizedTime(), 0.4, 1e-6);
    EXPECT_EQ(Count("e"), 0);
    a->speed = -1.0f;  // no playing backwards
    a->Update(1.0f);
    EXPECT_NEAR(a->NormalizedTime(), 0.4, 1e-6);
}

TEST_F(AnimatorTest, ParameterMisuseIsLoggedOnceAndIgnored) {
    Animator* a = FadeAnimator();
    // Created after the animator, so only the messages of the calls below are captured.
    LogCapture log;
    // Mode is an int. The wrong setter is called twice to show that the complaint comes once, and
    // that Mode keeps its 0 instead of a converted 2 or 3.
    a->SetFloat("Mode", 2.0f);
    a->SetFloat("Mode", 3.0f);
    a->SetInteger("Nope", 1);
    EXPECT_FALSE(a->Play("Nowhere"));
    EXPECT_EQ(log.Count("animator on 'Fighter': parameter 'Mode' is not a float"), 1);
    EXPECT_TRUE(log.Contains("animator on 'Fighter': no parameter 'Nope'"));
    EXPECT_TRUE(log.Contains("animator on 'Fighter': no state 'Nowhere'"));
    EXPECT_EQ(a->GetInteger("Mode"), 0);
    EXPECT_TRUE(a->HasParameter("Go"));
    EXPECT_FALSE(a->HasParameter("Nope"));
}

TEST_F(AnimatorTest, MissingBonesAndSkeletonsAreLogged) {
    clips.Add("tail", HoldClip("tail", 10));
    LogCapture log;
    Animator* a = Make(R"({"states": [{"name": "wag", "clip": "tail"}]})");
    // Two updates meet the same missing bone; a message per frame would flood the log, so one is
    // expected.
    a->Update(0.1f);
    a->Update(0.1f);
    EXPECT_EQ(log.Count("animator on 'Fighter': the skeleton has no bone 'tail' that a clip animates"), 1);

    // An object without any skeleton. Its two steps of 0.5 s cover one pass of the loop, so the
    // event at 0.25 fires once although there are no bones to write to.
    GameObject* lone = scene.CreateObject("Lone");
    auto* b = lone->AddComponent<Animator>(clips.Controller(R"({"states": [{"name": "loop", "clip": "loop"}]})"));
    int fired = 0;
    b->OnEvent.Add([&](const std::string&) { ++fired; });
    b->Update(0.5f);
    b->Update(0.5f);
    EXPECT_EQ(log.Count("animator on 'Lone': finds no skeleton to animate"), 1);
    EXPECT_EQ(fired, 1);  // the state machine runs regardless
}

TEST_F(AnimatorTest, EnablingAgainCanEaseOutOfTheRagdollPose) {
    Animator* a = FadeAnimator();
    a->Play("B");
    a->Update(0.1f);
    a->SetEnabled(false);
    Bone("torso").localRotation = 100;
    // The second argument is the length of the ease, which starts from the pose the bones have
    // now. Half of it gives 100 + (40 - 100) * 0.5 = 70.
    a->SetEnabled(true, 0.5f);
    a->Update(0.25f);
    EXPECT_NEAR(Rot("torso"), 70.0f, 1e-3f);  // half-way from 100 to B's 40
    a->Update(0.25f);
    EXPECT_NEAR(Rot("torso"), 40.0f, 1e-3f);
}

TEST_F(AnimatorTest, MirroredSkeletonIsPosedAsTheReflection) {
    GameObject* other = scene.CreateObject("Other");
    SkeletonOptions mirrored;
    mirrored.mirrored = true;
    Skeleton* otherSkeleton = BuildSkeleton(scene, other, data, mirrored);
    Animator* a = ShippedAnimator();
    Animator* b = ShippedAnimator(other);
    // Both animators play the same clip to the same time, so the mirrored build is the only
    // difference between the poses compared.
    for (Animator* x : {a, b}) {
        x->Play("1H_throw");
        x->Update(0.3f);
    }
    // Points far down the bone chains are compared, where a wrong sign in any parent would add up.
    // The reflection is across x = 0: x changes sign and y is kept.
    for (const char* n : {"r_forearm", "l_foot", "head", "OneHandPoint"}) {
        Vec2 p = fighter->FindDeep(n)->GetTransform().Position();
        Vec2 q = other->FindDeep(n)->GetTransform().Position();
        EXPECT_NEAR(q.x, -p.x, 1e-4f) << n;
        EXPECT_NEAR(q.y, p.y, 1e-4f) << n;
    }
    EXPECT_NEAR(otherSkeleton->Bone("r_upper_arm")->GetTransform().localRotation, -Rot("r_upper_arm"), 1e-4f);
}

// ---------------------------------------------------------------- the fighters' controller

TEST_F(FighterTest, StateChoosesTheActionAndOneShotsReturnToIdle) {
    struct Case {
        int state;
        const char* name;
        const char* event;  // the one-shots' event, or nullptr for loops
    };
    // State numbers and the states they must lead to; loops have no event to wait for, so theirs
    // is nullptr.
    const Case cases[] = {
        {1, "1H_throw", "throw"}, {2, "2H_throw", "throw"}, {3, "magic_blast_throw 1", "throw"},
        {4, "2H_bow_throw", "throw"}, {5, "walk_1H_MELEE", nullptr}, {6, "walk_shielded", nullptr},
        {7, "attack_1H_MELEE", "hit"},
    };
    for (const auto& c : cases) {
        // A scene and fighter per case, so every action starts from idle with unset parameters.
        Scene s;
        GameObject* f = s.CreateObject("Fighter");
        BuildSkeleton(s, f, data);
        auto* a = f->AddComponent<Animator>(AnimationLibrary::Controller(AnimationLibrary::kFighterController));
        std::vector<std::string> fired;
        a->OnEvent.Add([&](const std::string& e) {
            // Step events are left out, because the expected list names only the action's own
            // event.
            if (e != "step") fired.push_back(e);
        });
        a->Update(1.0f / 60);
        EXPECT_EQ(a->CurrentStateName(), "idle");
        a->SetInteger("State", c.state);
        a->Update(1.0f / 60);
        EXPECT_EQ(a->CurrentStateName(), c.name) << c.state;
        ASSERT_NE(a->CurrentClip(), nullptr);
        EXPECT_EQ(a->CurrentClip()->Name(), c.name);
        if (!c.event) {
            Run(*a, 2.0f);
            EXPECT_EQ(a->CurrentStateName(), c.name) << "walks loop while State holds";
            a->SetInteger("State", 0);
            a->Update(1.0f / 60);
            EXPECT_EQ(a->CurrentStateName(), "idle");
            continue;
        }
        // Clearing State early must not cut the action short. It still plays to its end, fires its
        // event once and returns to idle; the extra 0.1 s leaves room for that last change.
        a->SetInteger("State", 0);  // as the character code does once the action is under way
        Run(*a, a->CurrentClip()->Length() + 0.1f);
        EXPECT_EQ(a->CurrentStateName(), "idle") << c.name;
        EXPECT_EQ(fired, (std::vector<std::string>{c.event})) << c.name;
    }
}

TEST_F(FighterTest, SwingHoldsTheMatchingAimState) {
    const std::pair<int, const char*> cases[] = {{1, "1H_swing"}, {2, "2H_swing"}, {3, "magic_swing"}, {4, "bow_swing"}};
    Animator* a = ShippedAnimator();
    // The aim changes from one weapon to the next without passing through 0, so each aim state
    // must be reachable from the others.
    for (auto [swing, name] : cases) {
        a->SetInteger("Swing", swing);
        Run(*a, 0.5f);
        EXPECT_EQ(a->CurrentStateName(), name);
    }
    a->SetInteger("Swing", 0);
    a->Update(1.0f / 60);
    EXPECT_EQ(a->CurrentStateName(), "idle");
    // Releasing: the throw wins over the aim still held, and the aim does not cut it short.
    a->SetInteger("Swing", 1);
    Run(*a, 0.3f);
    a->SetInteger("State", 1);
    // Half a second is less than the 0.9 s throw, so the throw must still be the current state
    // here.
    Run(*a, 0.5f);
    EXPECT_EQ(a->CurrentStateName(), "1H_throw");
}

TEST_F(FighterTest, AOneShotRepeatsWhileStateKeepsItsNumber) {
    Animator* a = ShippedAnimator();
    int throws = 0;
    a->OnEvent.Add([&](const std::string& e) { throws += e == "throw"; });
    a->SetInteger("State", 1);
    // The two releases are about 0.92 s apart, which would put a third near 2.18 s, after the run
    // ends.
    Run(*a, 2.0f);  // 0.9 s throws: released at 0.34 and again at about 1.26
    EXPECT_EQ(throws, 2);
}

TEST_F(FighterTest, AimingBlendWindsTheArmWithPowerAndTiltsWithTheAngle) {
    Animator* a = ShippedAnimator();
    a->SetInteger("Swing", 1);
    Run(*a, 0.5f);
    ASSERT_EQ(a->CurrentStateName(), "1H_swing");
    for (float y : {0.0f, 45.0f, 90.0f}) {
        // Larger than any angle, so the first step of each sweep passes and the later ones are
        // compared with the step before.
        float lastArm = 1e9f, lastWorld = 1e9f;
        for (int i = 0; i <= 10; ++i) {
            // Power rises in tenths. The comparisons are strict, so a stretch where the arm stops
            // moving or turns back fails, not just a wrong end pose.
            a->SetFloat("X", i / 10.0f);
            a->SetFloat("Y", y);
            a->Update(1.0f / 60);
            float arm = Rot("r_upper_arm");
            float world = Bone("r_upper_arm").Rotation();  // the torso leans back with it, the arm still goes further
            EXPECT_LT(arm, lastArm) << "X " << i / 10.0f << " Y " << y;
            EXPECT_LT(world, lastWorld) << "X " << i / 10.0f << " Y " << y;
            lastArm = arm;
            lastWorld = world;
        }
    }
    // The second sweep fixes the power at 0.5 and raises the angle by 10 from 0 to 90. Here the
    // rotations must grow, so the starting values are very small.
    float lastTorso = -1e9f, lastAim = -1e9f;
    for (int i = 0; i <= 9; ++i) {
        a->SetFloat("X", 0.5f);
        a->SetFloat("Y", i * 10.0f);
        a->Update(1.0f / 60);
        float torso = Rot("torso");
        float aim = Bone("l_forearm").Rotation();  // the leading arm points the way
        EXPECT_GT(torso, lastTorso) << "Y " << i * 10;
        EXPECT_GT(aim, lastAim) << "Y " << i * 10;
        lastTorso = torso;
        lastAim = aim;
    }
    // Out of range values hold the nearest edge.
    a->SetFloat("X", 1.0f);
    a->SetFloat("Y", 90.0f);
    a->Update(1.0f / 60);
    float edge = Rot("r_upper_arm");
    // Both values lie outside the tested range of 0..1 and 0..90; the pose must equal the one at 1
    // and 90.
    a->SetFloat("X", 3.0f);
    a->SetFloat("Y", 200.0f);
    a->Update(1.0f / 60);
    EXPECT_NEAR(Rot("r_upper_arm"), edge, 1e-4f);
}

TEST_F(FighterTest, MoveSpeedScalesWalkPlaybackAndAttackSpeedThrows) {
    GameObject* other = scene.CreateObject("Other");
    BuildSkeleton(scene, other, data);
    Animator* slow = ShippedAnimator();
    Animator* fast = ShippedAnimator(other);
    fast->SetFloat("MOVESPEED", 2.0f);
    for (Animator* a : {slow, fast}) {
        a->SetInteger("State", 5);
        // A step of no time takes the transition first, so the seconds below count from the start
        // of the walk.
        a->Update(0.0f);
        ASSERT_EQ(a->CurrentStateName(), "walk_1H_MELEE");
    }
    // The walk lasts 0.8 s: 0.4 s at normal speed and 0.2 s at double speed both reach 0.5. Equal
    // times then have to give equal bone angles.
    slow->Update(0.4f);
    fast->Update(0.2f);
    EXPECT_NEAR(slow->NormalizedTime(), 0.5, 1e-5);
    EXPECT_NEAR(fast->NormalizedTime(), 0.5, 1e-5);
    EXPECT_NEAR(Rot("bone_7"), other->FindDeep("bone_7")->GetTransform().localRotation, 1e-3f);
    fast->SetFloat("MOVESPEED", 0.0f);  // standing still
    fast->Update(0.5f);
    EXPECT_NEAR(fast->NormalizedTime(), 0.5, 1e-5);

    int early = 0;
    fast->OnEvent.Add([&](const std::string& e) { early += e == "throw"; });
    fast->SetFloat("ATKSPD", 2.0f);
    fast->SetInteger("State", 1);
    // At double speed the release comes at 0.17 s, inside the 0.2 s run. The other fighter, at
    // normal speed, needs 0.34 s and must not have thrown yet.
    Run(*fast, 0.2f);  // released at 0.34 / 2
    EXPECT_EQ(early, 1);
    int late = 0;
    slow->OnEvent.Add([&](const std::string& e) { late += e == "throw"; });
    slow->SetInteger("State", 1);
    Run(*slow, 0.2f);
    EXPECT_EQ(late, 0);
}

TEST_F(FighterTest, SystemTicksEnabledAnimatorsOnActiveObjectsOnly) {
    // Builds one more fighter set to walk, so that Off, Hidden and Doomed would all advance if the
    // system ticked them.
    auto make = [&](const char* name) {
        GameObject* f = scene.CreateObject(name);
        BuildSkeleton(scene, f, data);
        Animator* a = ShippedAnimator(f);
        a->SetInteger("State", 5);
        return a;
    };
    Animator* on = ShippedAnimator();
    on->SetInteger("State", 5);
    Animator* off = make("Off");
    off->SetEnabled(false);
    Animator* hidden = make("Hidden");
    hidden->Owner().SetActive(false);
    Animator* doomed = make("Doomed");
    // A handler that spawns objects and kills a fighter mid-pass (a throw landing).
    on->OnEvent.Add([&](const std::string&) {
        // Many new objects in the middle of the pass make it likely that the scene's own storage
        // grows while the system is still going through the animators.
        for (int i = 0; i < 64; ++i) scene.CreateObject("Debris");
        doomed->Owner().Destroy();
    });
    // No time passes, so no event is crossed and the handler does not run yet.
    AnimationSystem::Update(scene, 0.0f);  // into the walk
    ASSERT_EQ(on->CurrentStateName(), "walk_1H_MELEE");
    // 0.1 s of the 0.8 s walk is 0.125. The handler destroys Doomed during this pass before its
    // turn, so its time must stay at 0.
    AnimationSystem::Update(scene, 0.1f);
    EXPECT_NEAR(on->NormalizedTime(), 0.125, 1e-5);
    EXPECT_EQ(off->NormalizedTime(), 0.0);
    EXPECT_EQ(hidden->NormalizedTime(), 0.0);
    EXPECT_EQ(doomed->NormalizedTime(), 0.0);
    EXPECT_NE(scene.Find("Debris"), nullptr);  // the handler ran
    // Destroyed objects leave the scene only here; the next pass has to work without them and
    // bring the walker to 0.2 / 0.8 = 0.25.
    scene.FlushDestroyed();
    AnimationSystem::Update(scene, 0.1f);
    EXPECT_NEAR(on->NormalizedTime(), 0.25, 1e-5);
    EXPECT_EQ(scene.Find("Doomed"), nullptr);
}

// ---------------------------------------------------------------- blend weights and controller data

TEST(Blend2D, WeightsFollowThePointsAndSumToOne) {
    // Weights come back in the order of these points, so the last one belongs to (1, 90).
    const std::vector<Vec2> grid = {{0, 0}, {1, 0}, {0, 90}, {1, 90}};
    struct Case {
        Vec2 at;
        std::vector<float> weights;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0, 0, 0}},     {{1, 90}, {0, 0, 0, 1}},      {{0.5f, 0}, {0.5f, 0.5f, 0, 0}},
        {{0, 45}, {0.5f, 0, 0.5f, 0}}, {{0.5f, 45}, {0.25f, 0.25f, 0.25f, 0.25f}},
        {{-2, -50}, {1, 0, 0, 0}},  // clamped into the grid
    };
    std::vector<float> w;
    for (const auto& c : cases) {
        // The same vector is passed to each call, so its size must follow the number of points and
        // nothing of an earlier result may remain.
        Blend2DWeights(grid, c.at, w);
        ASSERT_EQ(w.size(), 4u);
        float sum = 0;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(w[i], c.weights[i], 1e-4f) << c.at.x << "," << c.at.y << " point " << i;
            sum += w[i];
        }
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
    // A single point takes the whole weight, however far away the position is.
    Blend2DWeights({{3, 3}}, {0, 0}, w);
    EXPECT_EQ(w, (std::vector<float>{1.0f}));
    // Off a grid the axes' scales matter: power 0..1 and angle 0..90 must weigh alike.
    Blend2DWeights({{0, 0}, {1, 0}, {0.5f, 90}}, {0.5f, 45}, w);
    EXPECT_NEAR(w[0], 2.0f / 7, 1e-4f);
    EXPECT_NEAR(w[1], 2.0f / 7, 1e-4f);
    EXPECT_NEAR(w[2], 3.0f / 7, 1e-4f);
    // A line of points blends between neighbours only.
    Blend2DWeights({{0, 0}, {1, 0}, {2, 0}}, {1.5f, 0}, w);
    EXPECT_NEAR(w[0], 0, 1e-5f);
    EXPECT_NEAR(w[1], 0.5f, 1e-5f);
    EXPECT_NEAR(w[2], 0.5f, 1e-5f);
}

TEST(AnimatorControllerData, BadFieldsAreLoggedWithFileAndField) {
    ClipSet clips;
    clips.Add("a", HoldClip("torso", 1));
    struct Case {
        const char* json;
        const char* logged;
    };
    // Each text is meant to show one mistake, and the expected part of the message names the field
    // by its path, with the index counted from 0.
    const Case cases[] = {
        {R"({"states": []})", "controller.json: field 'states' holds no usable state"},
        {R"({"states": [{"name": "s", "clip": "missing"}]})", "field 'states[0].clip' names a clip 'missing' that cannot be loaded"},
        {R"({"states": [{"name": "s"}]})", "field 'states[0].clip' or 'blend' is needed"},
        {R"({"states": [{"name": "s", "clip": "a"}], "defaultState": "t"})", "field 'defaultState' names an unknown state 't'"},
        {R"({"parameters": [{"name": "p", "type": "double"}], "states": [{"name": "s", "clip": "a"}]})",
         "field 'parameters[0].type' must be int, float, bool or trigger"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 0.5}], "states": [{"name": "s", "clip": "a"}]})",
         "field 'parameters[0].default' has the wrong type (expected a whole number)"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "s", "clip": "a", "speedParameter": "p"}]})",
         "field 'states[0].speedParameter' must name a float parameter"},
        {R"({"states": [{"name": "s", "clip": "a"}], "transitions": [{"from": "s", "to": "u", "exitTime": 1}]})",
         "field 'transitions[0].to' names an unknown state 'u'"},
        {R"({"states": [{"name": "s", "clip": "a"}], "transitions": [{"from": "s", "to": "s", "when": [["q", "==", 1]]}]})",
         "field 'transitions[0].when[0]' names an unknown parameter 'q'"},
        {R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "s", "clip": "a"}],
             "transitions": [{"from": "s", "to": "s", "when": [["p", "~", 1]]}]})",
         "field 'transitions[0].when[0]' must be [parameter, ==|!=|<|<=|>|>=, number]"},
        {R"({"states": [{"name": "s", "clip": "a"}], "transitions": [{"from": "s", "to": "s"}]})",
         "field 'transitions[0].when' or 'exitTime' is needed"},
        {R"({"states": [{"name": "s", "clip": "a"}], "transitions": [{"from": "nowhere", "to": "s", "exitTime": 1}]})",
         "field 'transitions[0].from' names an unknown state 'nowhere'"},
        {R"({"states": [{"name": "s", "blend": {"x": "X", "children": [{"clip": "a"}]}}]})",
         "field 'states[0].blend.x' must name a float parameter"},
        {R"({"states": [{"name": "s", "clip": "a", "sped": 2}]})", "field 'states[0].sped' is not a known field"},
    };
    for (const auto& c : cases) {
        // A capture per case, so a message logged for an earlier text cannot satisfy a later one.
        LogCapture log;
        clips.Controller(c.json);
        EXPECT_TRUE(log.Contains(c.logged)) << c.json << "\nfirst line: " << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

TEST(AnimatorControllerData, AnyStateTransitionsComeFirstAndFromListsExpand) {
    ClipSet clips;
    clips.Add("a", HoldClip("torso", 1));
    // The list ["s", "t"] becomes two transitions and "any" becomes one, which makes three. The
    // "any" entry is written last but must be stored first, so it is considered before a state's
    // own transitions.
    auto c = clips.Controller(R"({"parameters": [{"name": "p", "type": "bool"}],
        "states": [{"name": "s", "clip": "a"}, {"name": "t", "clip": "a"}, {"name": "u", "clip": "a"}],
        "transitions": [{"from": ["s", "t"], "to": "u", "when": [["p", "==", false]]},
                        {"from": "any", "to": "s", "when": [["p"]], "duration": 0.1}]})");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Transitions().size(), 3u);
    EXPECT_EQ(c->Transitions()[0].from, AnimatorController::kAnyState);
    // A condition with the parameter alone means true; comparing with false is stored as its own
    // operator and not as a number.
    EXPECT_EQ(c->Transitions()[0].conditions[0].op, ConditionOp::IsTrue);
    EXPECT_EQ(c->Transitions()[1].from, c->StateIndex("s"));
    EXPECT_EQ(c->Transitions()[2].from, c->StateIndex("t"));
    EXPECT_EQ(c->Transitions()[2].conditions[0].op, ConditionOp::IsFalse);
    EXPECT_EQ(c->AnimatedBones(), (std::vector<std::string>{"torso"}));
    EXPECT_EQ(c->Clips().size(), 1u);  // shared by the three states
}

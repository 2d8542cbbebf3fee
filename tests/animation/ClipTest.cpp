#include "AnimTestUtil.h"

#include <cmath>

using namespace animtest;

namespace {

// 0 -> 90 (linear), 90 -> 30 (eased); offsets keyed at the first two keys only.
const char* kThreeKeys = R"({"length": 2, "keys": [
    {"time": 0, "pose": {"a": 0}, "offset": {"a": [0, 0]}},
    {"time": 1, "curve": "ease", "pose": {"a": 90}, "offset": {"a": [1, -1]}},
    {"time": 2, "pose": {"a": 30}}]})";

// The same keys looping over 3 seconds: the wrap segment runs 30 -> 0 from 2 to 3.
const char* kThreeKeysLoop = R"({"length": 3, "loop": true, "keys": [
    {"time": 0, "pose": {"a": 0}}, {"time": 1, "curve": "ease", "pose": {"a": 90}}, {"time": 2, "pose": {"a": 30}}]})";

// A loop whose first key is not at 0: the wrap segment runs 1.5 -> 2.5 (= 0.5).
const char* kLateStartLoop = R"({"length": 2, "loop": true, "keys": [
    {"time": 0.5, "pose": {"a": 10}}, {"time": 1.5, "pose": {"a": 30}}]})";

const char* kStep = R"({"length": 2, "keys": [
    {"time": 0, "curve": "step", "pose": {"a": 5}}, {"time": 1, "pose": {"a": 50}}]})";

struct SampleCase {
    const char* clip;
    double time;
    float rotation;
};

float Ease(float u) { return u * u * (3 - 2 * u); }

}  // namespace

TEST(AnimationClip, SamplesKeysInterpolatesWrapsAndClamps) {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips = {
        {"three", ClipFrom(kThreeKeys)}, {"loop", ClipFrom(kThreeKeysLoop)},
        {"late", ClipFrom(kLateStartLoop)}, {"step", ClipFrom(kStep)}};
    for (auto& [n, c] : clips) ASSERT_NE(c, nullptr) << n;

    const SampleCase cases[] = {
        {"three", -0.5, 0},                        // before the first key: held
        {"three", 0.0, 0},
        {"three", 0.5, 45},                        // linear
        {"three", 1.0, 90},                        // on a key
        {"three", 1.25, 90 - 60 * Ease(0.25f)},    // eased segment
        {"three", 1.5, 60},
        {"three", 2.0, 30},
        {"three", 3.0, 30},                        // past the end of a one-shot: held
        {"loop", 2.5, 15},                         // wrap segment, last key -> first key
        {"loop", 3.0, 0},                          // wrapped to the start
        {"loop", 3.5, 45},
        {"loop", 7.25, 90 - 60 * Ease(0.25f)},     // two passes later
        {"loop", -0.5, 15},                        // negative times wrap too
        {"late", 0.0, 20},                         // inside the wrap segment before the first key
        {"late", 0.25, 15},
        {"late", 1.0, 20},
        {"step", 0.99, 5},                         // a step holds ...
        {"step", 1.0, 50},                         // ... until the next key
    };
    for (const auto& c : cases)
        EXPECT_NEAR(clips[c.clip]->SampleBone("a", c.time).rotation, c.rotation, 1e-3f)
            << c.clip << " at " << c.time;
}

TEST(AnimationClip, ChannelsInterpolateBetweenTheirOwnKeys) {
    auto clip = ClipFrom(R"({"length": 2, "keys": [
        {"time": 0, "pose": {"a": 0}, "scale": {"a": [1, 1]}, "visible": {"a": true}},
        {"time": 1, "offset": {"a": [0.2, 0.4]}, "visible": {"a": false}},
        {"time": 2, "pose": {"a": 100}, "scale": {"a": [2, 0.5]}}]})");
    ASSERT_NE(clip, nullptr);
    BonePose p = clip->SampleBone("a", 0.5);
    EXPECT_NEAR(p.rotation, 25, 1e-4f);  // rotation keys at 0 and 2 only: no stop at 1
    EXPECT_NEAR(p.scale.x, 1.25f, 1e-4f);
    EXPECT_NEAR(p.scale.y, 0.875f, 1e-4f);
    EXPECT_NEAR(p.offset.x, 0.2f, 1e-4f);  // one offset key: held everywhere
    EXPECT_TRUE(p.visible);                // visibility steps
    EXPECT_FALSE(clip->SampleBone("a", 1.0).visible);
    // A bone the clip does not animate samples as the rest pose.
    BonePose none = clip->SampleBone("b", 1.0);
    EXPECT_EQ(none.rotation, 0.0f);
    EXPECT_EQ(none.scale, (Vec2{1, 1}));
}

TEST(AnimationClip, CurvesShapeSegments) {
    EXPECT_FLOAT_EQ(ApplyCurve(Curve::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyCurve(Curve::EaseIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyCurve(Curve::EaseOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyCurve(Curve::Ease, 0.5f), 0.5f);
    EXPECT_LT(ApplyCurve(Curve::Ease, 0.1f), 0.1f);
    EXPECT_FALSE(CurveFromName("bouncy"));
}

TEST(AnimationClip, LengthDefaultsToTheLastKeyOrOneSecondForAPose) {
    EXPECT_FLOAT_EQ(ClipFrom(R"({"keys": [{"time": 0, "pose": {"a": 1}}, {"time": 0.7, "pose": {"a": 2}}]})")->Length(), 0.7f);
    EXPECT_FLOAT_EQ(ClipFrom(R"({"keys": [{"time": 0, "pose": {"a": 1}}]})")->Length(), 1.0f);
}

TEST(AnimationClip, BadFieldsAreLoggedWithFileAndField) {
    struct Case {
        const char* json;
        const char* logged;
        bool usable;
    };
    const Case cases[] = {
        {R"({"keys": []})", "clip.json: field 'keys' must be a non-empty array", false},
        {R"([1, 2])", "clip.json: field '(root)' must be a JSON object", false},
        {R"({"length": 0, "keys": [{"time": 0, "pose": {"a": 1}}]})", "clip.json: field 'length' must be above zero", false},
        {R"({"lenght": 2, "keys": [{"time": 0, "pose": {"a": 1}}]})", "clip.json: field 'lenght' is not a known field", true},
        {R"({"keys": [{"time": 1, "pose": {"a": 1}}, {"time": 0.5, "pose": {"a": 2}}]})",
         "clip.json: field 'keys[1].time' must be at or above zero and after the previous key", true},
        {R"({"keys": [{"pose": {"a": 1}}]})", "clip.json: field 'keys[0].time' is missing", false},
        {R"({"keys": [{"time": 0, "pose": {"torso": "up"}}]})", "clip.json: field 'keys[0].pose.torso' has the wrong type (expected a number)", true},
        {R"({"keys": [{"time": 0, "offset": {"hip": [1]}}]})", "clip.json: field 'keys[0].offset.hip' has the wrong type (expected [x, y])", true},
        {R"({"keys": [{"time": 0, "curve": "wobble", "pose": {"a": 1}}]})", "clip.json: field 'keys[0].curve' must be linear", true},
        {R"({"length": 1, "keys": [{"time": 2, "pose": {"a": 1}}, {"time": 0.5, "pose": {"a": 1}}]})",
         "clip.json: field 'keys[0].time' lies past the clip's length", true},
        {R"({"length": 1, "keys": [{"time": 0, "pose": {"a": 1}}], "events": [{"time": 3, "name": "x"}]})",
         "clip.json: field 'events[0].time' lies outside the clip", true},
        {R"({"length": 1, "keys": [{"time": 0, "pose": {"a": 1}}], "events": [{"time": 0.5}]})",
         "clip.json: field 'events[0].name' is missing", true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto clip = ClipFrom(c.json);
        EXPECT_TRUE(log.Contains(c.logged)) << c.json << "\nlogged: " << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_EQ(clip != nullptr, c.usable) << c.json;
    }
}

TEST(AnimationClip, EventsAreCrossedOncePerPassIncludingSkippedSpans) {
    auto once = ClipFrom(R"({"length": 2, "keys": [{"time": 0, "pose": {"a": 0}}],
        "events": [{"time": 0, "name": "start"}, {"time": 1, "name": "mid"}, {"time": 2, "name": "end"}]})");
    auto loop = ClipFrom(R"({"length": 2, "loop": true, "keys": [{"time": 0, "pose": {"a": 0}}],
        "events": [{"time": 0.5, "name": "q"}, {"time": 2, "name": "wrap"}]})");
    ASSERT_TRUE(once && loop);
    struct Case {
        const AnimationClip* clip;
        double from, to;
        bool first;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {once.get(), 0.0, 0.1, true, {"start"}},          // the very first step includes its start
        {once.get(), 0.0, 0.1, false, {}},                // later steps do not
        {once.get(), 0.1, 0.5, false, {"mid"}},           // normalized: 0.5 is the 1 s event
        {once.get(), 0.5, 0.9, false, {}},                // the crossing belongs to one step only
        {once.get(), 0.0, 5.0, true, {"start", "mid", "end"}},  // one big skip, each once
        {once.get(), 1.0, 3.0, false, {}},                // a finished one-shot stays quiet
        {loop.get(), 0.0, 0.25, false, {"q"}},
        {loop.get(), 0.25, 1.0, false, {"wrap"}},         // an event at the very end is the next pass's start
        {loop.get(), 0.2, 3.3, false, {"q", "wrap", "q", "wrap", "q", "wrap", "q"}},  // every pass, in order
        {loop.get(), 1.0, 1.0, false, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        c.clip->CollectEvents(c.from, c.to, c.first, got);
        EXPECT_EQ(got, c.expected) << c.from << " -> " << c.to;
    }
}

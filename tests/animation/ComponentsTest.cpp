/*
 * Builds game objects from prefab JSON written in the tests and checks the skeletons, animators
 * and sprite components that result. A shared fixture registers the component types and empties
 * the library caches, then hands each parsed text to the prefab builder together with the
 * fixture's scene. Two tests inspect the finished objects; the last reads only the captured log,
 * matching each faulty field with its message.
 */
#include "AnimTestUtil.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"

using namespace animtest;

namespace {

class AnimationTemplateTest : public ::testing::Test {
protected:
    // Runs before each test, so the component types named in the JSON are registered by the time
    // Build needs them, and no test starts with library data cached by an earlier one.
    void SetUp() override {
        RegisterRenderComponents();
        RegisterAnimationComponents();
        AnimationLibrary::ClearCache();
        SpriteLibrary::ClearCache();
    }
    // The file name is only a label here: nothing is read from disk, but the log messages expected
    // below begin with it. Malformed JSON throws in parse, before the prefab code runs.
    GameObject* Build(const std::string& json) {
        return PrefabLibrary::Build(scene, nlohmann::json::parse(json), "fighter.json");
    }
    Scene scene;
};

}  // namespace

TEST_F(AnimationTemplateTest, BuildsADressedAnimatedFighter) {
    // Opened before Build so that the empty-log check at the end covers both the building and the
    // animator step.
    LogCapture log;
    GameObject* g = Build(R"({"name": "Grunt", "position": [4, 0], "components": [
        {"type": "Skeleton", "set": "knight", "labels": {"head": "grunt"}, "orderOffset": 100, "mirrored": true},
        {"type": "Animator", "controller": "fighter_controller", "speed": 1.5,
         "parameters": {"MOVESPEED": 1.25, "State": 5}}]})");
    ASSERT_NE(g, nullptr);
    auto* s = g->GetComponent<Skeleton>();
    auto* a = g->GetComponent<Animator>();
    ASSERT_TRUE(s && a);
    EXPECT_EQ(s->Bone("torso")->GetComponent<SpriteRenderer>()->sprite, "characters/knight/body");
    EXPECT_EQ(s->Bone("head")->GetComponent<SpriteRenderer>()->sprite, "characters/enemy_heads/grunt");
    // The object's orderOffset of 100 is added to the torso's own order of 8.
    EXPECT_EQ(s->Bone("torso")->GetComponent<SpriteRenderer>()->order, 108);
    EXPECT_TRUE(s->Mirrored());
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("MOVESPEED"), 1.25f);
    EXPECT_EQ(a->GetInteger("State"), 5);
    a->Update(0.1f);
    EXPECT_EQ(a->CurrentStateName(), "walk_1H_MELEE");
    EXPECT_NE(g->FindDeep("ShieldPoint"), nullptr);
    // The streamed Lines()[0] is evaluated only when the check fails, and then at least one line
    // exists.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

// The resolver on the root replaces the sprite path but keeps the size and order set by the Sprite
// component. "Bare" lists no Sprite and no label, yet ends up with a renderer showing the default
// body.
TEST_F(AnimationTemplateTest, AnimatorCanStartDisabledAndResolverDressesAnySprite) {
    GameObject* g = Build(R"({"name": "Loose", "components": [
        {"type": "Sprite", "sprite": "helmets/knight", "size": [1.4, 1.3], "order": 20},
        {"type": "SpriteResolver", "category": "head", "label": "biker"}],
        "children": [{"name": "Puppet", "components": [
            {"type": "Animator", "controller": "fighter_controller", "enabled": false},
            {"type": "Skeleton"}]},
          {"name": "Bare", "components": [{"type": "SpriteResolver", "category": "body"}]}]})");
    ASSERT_NE(g, nullptr);
    auto* r = g->GetComponent<SpriteRenderer>();
    EXPECT_EQ(r->sprite, "characters/biker/head");
    EXPECT_EQ(r->size, (Vec2{1.4f, 1.3f}));
    EXPECT_EQ(r->order, 20);
    EXPECT_EQ(g->Find("Bare")->GetComponent<SpriteRenderer>()->sprite, "characters/default/body");
    auto* a = g->Find("Puppet")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->Enabled());
    EXPECT_NE(g->Find("Puppet/hip/torso/head"), nullptr);
}

TEST_F(AnimationTemplateTest, BadFieldsAreLoggedWithFileAndField) {
    struct Case {
        const char* component;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"type": "Animator"})", "fighter.json: field 'Animator.controller' is missing"},
        {R"({"type": "Animator", "controller": "no_such"})", "fighter.json: field 'Animator.controller' names a controller that cannot be loaded"},
        {R"({"type": "Animator", "controller": "fighter_controller", "speed": "fast"})", "fighter.json: field 'Animator.speed' has the wrong type (expected a number)"},
        {R"({"type": "Animator", "controller": "fighter_controller", "parameters": {"State": 1.5}})",
         "fighter.json: field 'Animator.parameters.State' has the wrong type (expected a whole number)"},
        {R"({"type": "Animator", "controller": "fighter_controller", "parameters": {"Mood": 1}})",
         "fighter.json: field 'Animator.parameters.Mood' names no parameter"},
        {R"({"type": "Animator", "contoller": "fighter_controller"})", "fighter.json: field 'Animator.contoller' is not a known field"},
        {R"({"type": "Skeleton", "skeleton": "sprites/none"})", "fighter.json: field 'Skeleton.skeleton' names a skeleton that cannot be loaded"},
        {R"({"type": "Skeleton", "labels": {"head": 3}})", "fighter.json: field 'Skeleton.labels.head' has the wrong type (expected a text)"},
        {R"({"type": "Skeleton", "mirrored": "yes"})", "fighter.json: field 'Skeleton.mirrored' has the wrong type (expected true or false)"},
        {R"({"type": "SpriteResolver"})", "fighter.json: field 'SpriteResolver.category' is missing"},
    };
    // A new capture for each case keeps a message logged by one component from satisfying a later
    // case.
    for (const auto& c : cases) {
        LogCapture log;
        Build(std::string(R"({"name": "F", "components": [)") + c.component + "]}");
        EXPECT_TRUE(log.Contains(c.logged)) << c.component << "\nfirst line: " << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

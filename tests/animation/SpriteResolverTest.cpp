/*
 * Checks how a category and a label become a sprite path, and how that path reaches the renderer.
 * The fixture writes a small tree of sprites into temporary assets but reads the bone data from
 * the real skeleton.json, so the bones' categories must match the part names written here. Some
 * tests dress a whole skeleton, one uses a resolver on a plain object, and the last asks
 * SpriteLibrary directly.
 */
#include "AnimTestUtil.h"

#include "engine/animation/SpriteResolver.h"
#include "engine/render/SpriteRenderer.h"

using namespace animtest;

namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
// The default set gets a file for each of these names; a category of skeleton.json that is absent
// here would be logged as lacking a sprite.
const char* kParts[] = {"head", "body", "l_arm_1", "l_arm_2", "r_arm_1", "r_arm_2",
                        "l_leg_1", "l_leg_2", "r_leg_1", "r_leg_2", "l_boot", "r_boot"};

// A default set, a knight set without a head, one enemy head listed by label.
class SpriteResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* p : kParts) {
            assets.Write(std::string("sprites/characters/default/") + p + ".svg", kSvg);
            // Knight gets no head, which is the gap that the fallback test relies on.
            if (std::string(p) != "head") assets.Write(std::string("sprites/characters/knight/") + p + ".svg", kSvg);
        }
        assets.Write("sprites/characters/enemy_heads/grunt.svg", kSvg);
        assets.Write("animations/sprite_library.json", R"({"head": {"grunt": "characters/enemy_heads/grunt"}})");
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sprites/characters/skeleton.json");
        data = SkeletonData::FromJson(nlohmann::json::parse(in), "skeleton", "skeleton.json");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // dereference data without checking it.
        ASSERT_TRUE(data);
    }
    std::string SpriteOf(Skeleton* s, const char* bone) { return s->Bone(bone)->GetComponent<SpriteRenderer>()->sprite; }

    TempAssets assets;
    std::optional<SkeletonData> data;
    Scene scene;
};

}  // namespace

TEST_F(SpriteResolverTest, DressingSwitchesSetsAndFallsBackWithOneLogLine) {
    Skeleton* s = BuildSkeleton(scene, nullptr, *data);
    EXPECT_EQ(SpriteOf(s, "torso"), "characters/default/body");
    LogCapture log;
    s->Dress("knight");
    EXPECT_EQ(SpriteOf(s, "torso"), "characters/knight/body");
    // The sprite follows the bone's category, not its name: bone_7 carries r_leg_1.
    EXPECT_EQ(SpriteOf(s, "bone_7"), "characters/knight/r_leg_1");
    EXPECT_EQ(SpriteOf(s, "l_foot"), "characters/knight/l_boot");
    EXPECT_EQ(SpriteOf(s, "head"), "characters/default/head");
    EXPECT_EQ(log.Count("sprite library: set 'knight' has no 'head' sprite; using 'default'"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    s->Dress("default");
    s->Dress("knight");  // known by now: no second line
    EXPECT_EQ(log.Lines().size(), 1u);
    // The resolver keeps the label it was asked for, even though the sprite shown is the default
    // one.
    EXPECT_EQ(s->Bone("head")->GetComponent<SpriteResolver>()->Label(), "knight");
}

TEST_F(SpriteResolverTest, LabelsPerCategoryAndListedLabels) {
    SkeletonOptions options;
    options.set = "knight";
    // A label for one category goes before the set, so the missing knight head is not asked for
    // and nothing is logged.
    options.labels["head"] = "grunt";
    LogCapture log;
    Skeleton* s = BuildSkeleton(scene, nullptr, *data, options);
    EXPECT_EQ(SpriteOf(s, "head"), "characters/enemy_heads/grunt");
    EXPECT_EQ(SpriteOf(s, "torso"), "characters/knight/body");
    EXPECT_TRUE(log.Lines().empty());
    // Parts are named by category: r_arm_1 changes the r_upper_arm bone and leaves the left arm in
    // the knight set.
    s->DressPart("r_arm_1", "default");
    EXPECT_EQ(SpriteOf(s, "r_upper_arm"), "characters/default/r_arm_1");
    EXPECT_EQ(SpriteOf(s, "l_upper_arm"), "characters/knight/l_arm_1");
    EXPECT_TRUE(SpriteLibrary::Has("head", "grunt"));
    // Has answers for the exact pair and does not count the fallback. Listed labels belong to one
    // category, so 'grunt' is known for the head but not for the body.
    EXPECT_FALSE(SpriteLibrary::Has("head", "knight"));
    EXPECT_FALSE(SpriteLibrary::Has("body", "grunt"));
}

TEST_F(SpriteResolverTest, ResolverOnItsOwnObject) {
    GameObject* o = scene.CreateObject("Helmet");
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* res = o->AddComponent<SpriteResolver>("body", "knight");
    EXPECT_EQ(r->sprite, "characters/knight/body");
    res->SetCategoryAndLabel("r_boot", "default");
    EXPECT_EQ(r->sprite, "characters/default/r_boot");
    EXPECT_EQ(res->Sprite(), "characters/default/r_boot");
    // A registered label may point to any path, here a knight sprite under the name 'golden'.
    // SetLabel then keeps the category r_boot.
    SpriteLibrary::Register("r_boot", "golden", "characters/knight/r_boot");
    res->SetLabel("golden");
    EXPECT_EQ(r->sprite, "characters/knight/r_boot");

    GameObject* bare = scene.CreateObject("Bare");
    auto* lonely = bare->AddComponent<SpriteResolver>("body", "knight");
    EXPECT_TRUE(lonely->Sprite().empty());  // nothing to put it on yet
    bare->AddComponent<SpriteRenderer>();
    // Adding a renderer later does not set its sprite here; Apply puts the resolver's sprite on
    // it.
    lonely->Apply();
    EXPECT_EQ(bare->GetComponent<SpriteRenderer>()->sprite, "characters/knight/body");
}

TEST_F(SpriteResolverTest, APartMissingEvenInTheDefaultSetIsAnError) {
    LogCapture log;
    // The default path is returned even with no file behind it, and both steps are logged: first
    // the fallback, then the failure of the default set.
    EXPECT_EQ(SpriteLibrary::Resolve("tail", "knight"), "characters/default/tail");
    EXPECT_TRUE(log.Contains("sprite library: set 'knight' has no 'tail' sprite; using 'default'"));
    EXPECT_TRUE(log.Contains("sprite library: no 'tail' sprite in the default set either"));
}

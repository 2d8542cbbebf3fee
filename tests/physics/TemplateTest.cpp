// Physics components from templates: what they build, and what bad fields log.
#include "PhysicsFixture.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/Prefab.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace physics_test;
using nlohmann::json;

namespace {

// Builds objects from JSON templates and checks the physics components that come out: the values
// their fields set, the bodies and joints they form, and the messages that bad fields leave in the
// log. SetUp registers the component types first, so that Build can turn a "type" name into a
// component. Most tests hand Build a parsed description, while one writes a real file and goes
// through the asset store. The scene and world come from the base fixture and are new for each
// test. Joints need a world step after the build before they can be checked.
class TemplateTest : public PhysicsTest {
protected:
    void SetUp() override { RegisterPhysicsComponents(); }
    // No file is read here: the path is only the name that the log messages quote, as in
    // "templates/Test.json: field 'Rigidbody2D.mass'".
    GameObject* Build(const json& desc) { return PrefabLibrary::Build(scene, desc, "templates/Test.json"); }
};

TEST_F(TemplateTest, SpearTemplateBuildsItsBodyAndColliders) {
    GameObject* spear = Build(json::parse(R"({
        "name": "Spear", "position": [3, 4], "rotation": 30,
        "components": [
            {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 2, "gravityScale": 0.5, "linearDrag": 0.1,
             "angularDrag": 0.2, "freezeRotation": false, "bullet": true, "velocity": [3, 4], "angularVelocity": 45},
            {"type": "CapsuleCollider2D", "size": [2.4, 0.2], "direction": "horizontal", "friction": 0.9,
             "restitution": 0.1, "density": 2, "category": 4, "mask": 65531, "group": -2}
        ],
        "children": [
            {"name": "Tip", "position": [1.3, 0], "components": [
                {"type": "PolygonCollider2D", "points": [[0, -0.1], [0.3, 0], [0, 0.1]], "isTrigger": true}]},
            {"name": "Grip", "components": [{"type": "BoxCollider2D", "size": [0.3, 0.3], "offset": [-0.5, 0],
                                             "enabled": false}]},
            {"name": "Shine", "components": [{"type": "CircleCollider2D", "radius": 0.25}]}
        ]})"));
    ASSERT_NE(spear, nullptr);
    Rigidbody2D& rb = Body(spear);
    EXPECT_EQ(rb.Type(), BodyType::Dynamic);
    // The mass field wins over the densities. The capsule is about 0.47 in area (a 2.2 x 0.2 box
    // and two half circles of radius 0.1), so at density 2 it would weigh only about 0.94.
    EXPECT_FLOAT_EQ(rb.Mass(), 2);
    EXPECT_FLOAT_EQ(rb.GravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb.LinearDrag(), 0.1f);
    EXPECT_FLOAT_EQ(rb.AngularDrag(), 0.2f);
    EXPECT_TRUE(rb.Bullet());
    EXPECT_EQ(rb.Velocity(), Vec2(3, 4));
    // Spin and rotation are in degrees here and in radians inside Box2D, so these checks leave
    // room for rounding on the way there and back.
    EXPECT_NEAR(rb.AngularVelocity(), 45.0f, 1e-4f);
    EXPECT_NEAR(rb.Position().x, 3.0f, 1e-6f);
    EXPECT_NEAR(rb.Rotation(), 30.0f, 1e-4f);

    auto* shaft = spear->GetComponent<CapsuleCollider2D>();
    ASSERT_NE(shaft, nullptr);
    EXPECT_EQ(shaft->Direction(), CapsuleDirection::Horizontal);
    EXPECT_EQ(shaft->Size(), Vec2(2.4f, 0.2f));
    EXPECT_FLOAT_EQ(shaft->Friction(), 0.9f);
    EXPECT_FLOAT_EQ(shaft->Restitution(), 0.1f);
    EXPECT_FLOAT_EQ(shaft->Density(), 2);
    EXPECT_EQ(shaft->Category(), 4);
    // 65531 is 65535 - 4: every category bit except the shaft's own. It also fails if the mask is
    // ever read as a signed 16-bit number.
    EXPECT_EQ(shaft->Mask(), 65531);
    EXPECT_EQ(shaft->Group(), -2);
    auto* tip = spear->Find("Tip")->GetComponent<PolygonCollider2D>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsTrigger());
    EXPECT_EQ(tip->Points().size(), 3u);
    // Tip has no Rigidbody2D, so its collider joins the body on the root, although it was
    // described in a child.
    EXPECT_EQ(tip->AttachedRigidbody(), &rb);
    auto* grip = spear->Find("Grip")->GetComponent<BoxCollider2D>();
    // A disabled collider is still added and keeps its fields, but it has no shapes in the world.
    EXPECT_FALSE(grip->Enabled());
    EXPECT_FALSE(grip->HasShapes());
    EXPECT_EQ(grip->Offset(), Vec2(-0.5f, 0));
    EXPECT_FLOAT_EQ(spear->Find("Shine")->GetComponent<CircleCollider2D>()->Radius(), 0.25f);
    EXPECT_EQ(world->BodyCount(), 2);  // ground and the spear: one compound body
}

// The three joints cover the three ways to choose the other body: Head names none and gets its
// parent Torso, Leg gives a path relative to itself, and Balloon says null for the world. Leg also
// lists its joint before its own Rigidbody2D, so the joint can't count on that body while the
// components are being added.
TEST_F(TemplateTest, RagdollTemplateHingesItsBonesAtTheNextStep) {
    GameObject* dummy = Build(json::parse(R"({
        "name": "Dummy", "position": [0, 6],
        "children": [
            {"name": "Torso", "components": [
                {"type": "Rigidbody2D", "mass": 20}, {"type": "BoxCollider2D", "size": [1, 1.6], "group": -1}],
             "children": [
                {"name": "Head", "position": [0, 1.1], "components": [
                    {"type": "Rigidbody2D", "mass": 4}, {"type": "CircleCollider2D", "radius": 0.3, "group": -1},
                    {"type": "FixedJoint2D", "anchor": [0, -0.3], "frequency": 8, "dampingRatio": 0.7}]}]},
            {"name": "Leg", "position": [0, -1.3], "components": [
                {"type": "HingeJoint2D", "connected": "../Torso", "anchor": [0, 0.5], "limits": [-30, 120],
                 "maxMotorTorque": 5},
                {"type": "Rigidbody2D", "mass": 6}, {"type": "BoxCollider2D", "size": [0.35, 1], "group": -1}]},
            {"name": "Balloon", "position": [0, 3], "components": [
                {"type": "Rigidbody2D", "mass": 0.1}, {"type": "CircleCollider2D"},
                {"type": "HingeJoint2D", "connected": null, "anchor": [0, 0.5]}]}
        ]})"));
    ASSERT_NE(dummy, nullptr);
    auto* neck = dummy->Find("Torso/Head")->GetComponent<FixedJoint2D>();
    auto* hip = dummy->Find("Leg")->GetComponent<HingeJoint2D>();
    auto* string = dummy->Find("Balloon")->GetComponent<HingeJoint2D>();
    EXPECT_FALSE(hip->IsConnected());  // made at the step, once the whole template is there
    world->Step(kStep);
    ASSERT_TRUE(neck->IsConnected());
    ASSERT_TRUE(hip->IsConnected());
    ASSERT_TRUE(string->IsConnected());
    EXPECT_EQ(neck->Connected(), dummy->Find("Torso"));
    EXPECT_FLOAT_EQ(neck->Frequency(), 8);
    EXPECT_EQ(hip->Connected(), dummy->Find("Torso"));
    // The template has no switch for limits or motor: giving "limits" turns the limits on, and a
    // maxMotorTorque of 5 turns the motor on.
    EXPECT_TRUE(hip->UseLimits());
    EXPECT_EQ(hip->LowerAngle(), -30);
    EXPECT_EQ(hip->UpperAngle(), 120);
    EXPECT_TRUE(hip->UseMotor());
    // Connected is null both here and for a joint with no partner, so the IsConnected check above
    // is what tells the two apart.
    EXPECT_EQ(string->Connected(), nullptr);  // the world
    // Dummy at y 6, Leg at -1.3 and the anchor at 0.5 give 6 - 1.3 + 0.5 = 5.2. The tolerance
    // covers what the single step moved.
    EXPECT_NEAR((hip->AnchorOnOwner() - Vec2{0, 5.2f}).Length(), 0.0f, 0.01f);
}

// The file puts the anvil at the origin without rotation; the place and angle passed to
// Instantiate must win, for the physics body as well as for the transform.
TEST_F(TemplateTest, InstantiatedTemplateStartsWhereItWasPlaced) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("physics_template_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Instantiate reads it.
    std::ofstream(dir / "templates" / "Anvil.json") << R"({"name": "Anvil", "position": [0, 0], "components": [
        {"type": "Rigidbody2D", "mass": 30}, {"type": "BoxCollider2D", "size": [1, 0.6]}]})";
    const std::string oldRoot = AssetStore::Root();
    AssetStore::SetRoot(dir.string());
    // Cleared after the root changes, so that no template cached from the old root is used.
    PrefabLibrary::ClearCache();
    GameObject* anvil = PrefabLibrary::Instantiate(scene, "Anvil", {20, 5}, 30);
    // The root and the cache outlive this test, so both are put back before the first ASSERT,
    // which would leave the function on failure and skip the clean-up.
    AssetStore::SetRoot(oldRoot);
    PrefabLibrary::ClearCache();
    std::filesystem::remove_all(dir);
    ASSERT_NE(anvil, nullptr);
    world->Step(kStep);
    EXPECT_NEAR(Body(anvil).Position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(Body(anvil).Position().y, 5.0f, 0.01f);  // one step of falling
    EXPECT_NEAR(Body(anvil).Rotation(), 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Body(anvil).Mass(), 30);
}

struct BadField {
    const char* type;
    const char* fields;  // JSON object members
    // Starts inside the quoted field name, because the test puts the type and a dot before it:
    // "mass' has the wrong type" is looked for as "field 'Rigidbody2D.mass' has the wrong type".
    const char* logged;
    bool built;          // the component is still added, with the default
};

// TemplateTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadFieldTest : public TemplateTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, IsLoggedWithFileAndFieldAndKeepsTheDefault) {
    const BadField& b = GetParam();
    // The row holds only the members, so braces make it an object; the type is added afterwards.
    json comp = json::parse(std::string("{") + b.fields + "}");
    comp["type"] = b.type;
    LogCapture log;
    GameObject* o = Build(json{{"name", "Bad"}, {"components", json::array({comp})}});
    ASSERT_NE(o, nullptr);
    // On failure the last logged line is printed, with a guard because back() on an empty list is
    // undefined.
    EXPECT_TRUE(log.Contains(std::string("templates/Test.json: field '") + b.type + "." + b.logged))
        << (log.Lines().empty() ? "(nothing logged)" : log.Lines().back());
    // The object itself is built either way; only the component may be left out.
    EXPECT_EQ(o->Components().size(), b.built ? 1u : 0u);
}

// Only the polygon rows expect no component: without usable points there is no default shape to
// fall back on. An element of a list is reported with its index, as in points[2]. The texts are
// matched as parts of a line, so a row may stop early, as the "direction" one does.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFieldTest,
    ::testing::Values(
        BadField{"Rigidbody2D", R"("mass": "heavy")", "mass' has the wrong type (expected a number)", true},
        BadField{"Rigidbody2D", R"("mass": -1)", "mass' is out of range: it must be at least 0, not -1", true},
        BadField{"Rigidbody2D", R"("bodyType": "floaty")", "bodyType' must be one of \"dynamic\", \"kinematic\", \"static\"", true},
        BadField{"Rigidbody2D", R"("velocity": [1])", "velocity' has the wrong type (expected [x, y])", true},
        BadField{"Rigidbody2D", R"("simulated": "yes")", "simulated' has the wrong type (expected true or false)", true},
        BadField{"BoxCollider2D", R"("size": [0, 1])", "size' is out of range: each number must be above 0, not 0", true},
        BadField{"BoxCollider2D", R"("category": 70000)", "category' is out of range: it must be a whole number from 0 to 65535, not 70000", true},
        BadField{"BoxCollider2D", R"("group": 1.5)", "group' has the wrong type (expected a whole number)", true},
        BadField{"CircleCollider2D", R"("radius": -2)", "radius' is out of range: it must be above 0, not -2", true},
        BadField{"CircleCollider2D", R"("isTrigger": 1)", "isTrigger' has the wrong type (expected true or false)", true},
        BadField{"CircleCollider2D", R"("friction": -0.5)", "friction' is out of range: it must be at least 0, not -0.5", true},
        BadField{"CapsuleCollider2D", R"("direction": "diagonal")", "direction' must be one of", true},
        BadField{"PolygonCollider2D", R"("points": [[0, 0], [1, 0]])", "points' has 2 entries; it must have 3 to 8", false},
        BadField{"PolygonCollider2D", R"("points": [[0, 0], [1, 0], [1]])", "points[2]' has the wrong type (expected [x, y])", false},
        BadField{"PolygonCollider2D", R"("offset": [0, 0])", "points' is missing", false},
        BadField{"HingeJoint2D", R"("connected": 5)", "connected' must be a path", true},
        BadField{"HingeJoint2D", R"("limits": "wide")", "limits' has the wrong type (expected [x, y])", true},
        BadField{"HingeJoint2D", R"("maxMotorTorque": -1)", "maxMotorTorque' is out of range: it must be at least 0, not -1", true},
        BadField{"FixedJoint2D", R"("frequency": "high")", "frequency' has the wrong type (expected a number)", true}));

// Good fields next to bad ones still count: gravityScale and density are applied although their
// neighbours are rejected.
TEST_F(TemplateTest, BadFieldsKeepTheirDefaults) {
    LogCapture log;
    GameObject* o = Build(json::parse(R"({"name": "Crate", "components": [
        {"type": "Rigidbody2D", "bodyType": "floaty", "mass": "heavy", "gravityScale": 2},
        {"type": "BoxCollider2D", "size": [-1, 2], "density": 3}]})"));
    EXPECT_EQ(Body(o).Type(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(Body(o).GravityScale(), 2);
    auto* box = o->GetComponent<BoxCollider2D>();
    // One bad number rejects the whole pair: [-1, 2] gives the default 1 x 1, not a mix with the
    // valid 2.
    EXPECT_EQ(box->Size(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(Body(o).Mass(), 3);  // density-based: 1 x 1 at 3
    // One message each for bodyType, mass and size, and none for the good fields.
    EXPECT_EQ(log.Count("templates/Test.json: field '"), 3);
}

}  // namespace

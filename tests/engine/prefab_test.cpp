/*
 * Builds object trees from JSON templates and checks the resulting objects or the log lines they
 * cause. The fixture points the asset root at a temporary directory of its own, a test writes its
 * templates there, and the prefab library then instantiates them into the fixture's scene. The
 * asset root, template cache and component registry are reached through static calls, so they
 * outlive a single test: the root is put back and the cache cleared afterwards. A template has to
 * be written before it is instantiated.
 */
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::AssetStore;
using engine::GameObject;
using engine::PrefabLibrary;

namespace {

// The one component type these templates can name; its label shows which JSON entry it was built
// from.
struct Marker : engine::Component {
    std::string label;
};

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldRoot = AssetStore::Root();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        _dir = std::filesystem::temp_directory_path() / ("prefab_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir / "templates");
        AssetStore::SetRoot(_dir.string());
        PrefabLibrary::ClearCache();
        PrefabLibrary::RegisterComponent("Marker", [](GameObject& o, const nlohmann::json& j, const std::string& file) {
            engine::ComponentReader f(j, file, "Marker");
            auto* marker = o.AddComponent<Marker>();
            // Set before the field is read, so a missing label leaves "?" behind instead of an
            // empty text.
            marker->label = "?";
            f.Req("label", marker->label);
            return f.Ok();
        });
    }
    void TearDown() override {
        AssetStore::SetRoot(_oldRoot);
        PrefabLibrary::ClearCache();
        std::filesystem::remove_all(_dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it is closed at the end of the statement, so the text is on
        // disk before a test instantiates it.
        std::ofstream(_dir / "templates" / (name + ".json")) << text;
    }
    std::string _oldRoot;
    std::filesystem::path _dir;
    engine::Scene _scene;
};

}  // namespace

TEST_F(PrefabTest, InstantiatesTreeWithComponentsAtPositionAndRotation) {
    Write("Dummy", R"({"name": "Dummy", "components": [{"type": "Marker", "label": "root"}],
        "children": [{"name": "Head", "position": [0, 2], "children": [{"name": "HelmetPoint", "position": [0, 0.5]}]},
                     {"name": "Shield", "active": false, "components": [{"type": "Marker", "label": "shield"}]}]})");
    GameObject* d = PrefabLibrary::Instantiate(_scene, "Dummy", {10, 1}, 90);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetComponent<Marker>()->label, "root");
    // The offsets add up to (0, 2 + 0.5) = (0, 2.5). Turned by 90 degrees that is (-2.5, 0), and
    // from (10, 1) it lands at (7.5, 1).
    GameObject* point = d->Find("Head/HelmetPoint");
    ASSERT_NE(point, nullptr);
    // Rotated 90 degrees: "up" in the template points to -x in the world.
    EXPECT_NEAR(point->GetTransform().Position().x, 10 - 2.5f, 1e-4f);
    EXPECT_NEAR(point->GetTransform().Position().y, 1, 1e-4f);
    EXPECT_FALSE(d->Find("Shield")->ActiveSelf());
    EXPECT_EQ(d->Find("Shield")->GetComponent<Marker>()->label, "shield");
    // A second instance is independent.
    GameObject* d2 = PrefabLibrary::Instantiate(_scene, "Dummy", {0, 0});
    ASSERT_NE(d2, nullptr);
    EXPECT_NE(d2->Find("Head"), d->Find("Head"));
}

TEST_F(PrefabTest, BadDataIsLoggedWithFileAndFieldAndBuildGoesOn) {
    // Four faults in one template: a position with one number, an unregistered component, a Marker
    // without its label and a child that is a number. The good child comes last, so finding it
    // proves the build went past them.
    Write("Broken", R"({"name": "Broken", "position": [1], "components": [{"type": "Nope"}, {"type": "Marker"}],
        "children": [3, {"name": "ok"}]})");
    engine::LogCapture log;
    GameObject* b = PrefabLibrary::Instantiate(_scene, "Broken", {0, 0});
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(log.Contains("Broken.json: field 'position'"));
    EXPECT_TRUE(log.Contains("unknown component 'Nope'"));
    EXPECT_TRUE(log.Contains("field 'Marker.label' is missing"));
    EXPECT_TRUE(log.Contains("field 'children[0]' has the wrong type (expected an object)"));
    EXPECT_NE(b->Find("ok"), nullptr);
    EXPECT_EQ(b->GetComponent<Marker>()->label, "?");
}

TEST_F(PrefabTest, MissingAndMalformedTemplatesGiveNullAndALogLine) {
    Write("Malformed", "{ \"name\": ");
    engine::LogCapture log;
    EXPECT_EQ(PrefabLibrary::Instantiate(_scene, "Absent", {0, 0}), nullptr);
    EXPECT_EQ(PrefabLibrary::Instantiate(_scene, "Malformed", {0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("Absent.json: missing"));
    EXPECT_TRUE(log.Contains("Malformed.json: malformed JSON"));
    // A failed template must not leave a half-built object in the scene.
    EXPECT_TRUE(_scene.Roots().empty());
}

// A name that is not a text threw out of the builder; a misspelt key was silently
// ignored. Both are now a log line each, and the tree is built.
TEST_F(PrefabTest, BadNamesAndMisspeltKeysAreLoggedAndTheTreeIsBuilt) {
    Write("Odd", R"({"name": 5, "positon": [1, 2], "_about": "a comment",
        "children": [{"name": true, "scale": [2, 2]}, {"name": "Tail", "rotation": 1e999}]})");
    engine::LogCapture log;
    GameObject* o = PrefabLibrary::Instantiate(_scene, "Odd", {0, 0});
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Contains("Odd.json: field 'name' has the wrong type (expected a text)"));
    EXPECT_TRUE(log.Contains("Odd.json: field 'positon' is not a known field"));
    EXPECT_TRUE(log.Contains("Odd.json: field 'children[0].name' has the wrong type"));
    EXPECT_TRUE(log.Contains("Odd.json: field 'children[1].rotation' is out of range"));
    // The underscore key passes without a line, unlike the misspelt 'positon', so templates can
    // carry notes.
    EXPECT_FALSE(log.Contains("_about"));
    ASSERT_EQ(o->Children().size(), 2u);
    EXPECT_EQ(o->Children()[0]->GetTransform().localScale, (engine::Vec2{2, 2}));
    EXPECT_EQ(o->Children()[1]->Name(), "Tail");
    // 1e999 is too large for a double; the field is logged and the rotation keeps its default of
    // 0.
    EXPECT_EQ(o->Children()[1]->GetTransform().localRotation, 0.0f);
}

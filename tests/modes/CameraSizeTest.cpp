// The camera zoom by screen shape.
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/modes/switching/CameraSizeController.h"

#include <gtest/gtest.h>

namespace {

// Gives a screen's pixel size, from which the tests work out the camera zoom the size controller
// should set. A helper builds a scene and a camera of that shape, sets the coefficient, runs one
// sizing call and returns the resulting orthographic size. The remaining tests check the
// controller's default coefficient and that asking for it twice on one camera gives the same
// component.
struct Screen {
    int width;
    int height;
};

// The viewport and the coefficient must be set before apply, which computes the size from both.
// The size is returned by value because the scene and camera end with this call.
float SizeFor(Screen screen, float coefficient, const std::function<void(CameraSizeController&)>& apply) {
    engine::Scene scene;
    engine::Camera camera;
    camera.SetViewport(screen.width, screen.height);
    CameraSizeController* sizes = CameraSizeController::OnMainCamera(scene, camera);
    sizes->orthographicCoefficient = coefficient;
    apply(*sizes);
    return camera.orthographicSize;
}

}  // namespace

TEST(CameraSizeController, SizesFollowTheAspect) {
    struct Case {
        const char* what;
        Screen screen;
        float coefficient;
        std::function<void(CameraSizeController&)> apply;
        float expected;
    };
    auto menu = [](CameraSizeController& c) { c.SizeNormalizer(1.0f); };
    auto battle = [](CameraSizeController& c) { c.SizeNormalizer(5.0f); };
    auto map = [](CameraSizeController& c) { c.SizeNormalizerMap(); };
    // Menu and battle sizes are coefficient * factor / aspect: 11 * 5 / 2 = 27.5. The map divides
    // once from aspect 1.7 up, 11 / 1.7 = 6.47, and twice below it, 11 / 1.69 / 1.69 = 3.85, so
    // its size jumps at that edge.
    const std::vector<Case> cases{
        {"main menu at 2.0", {2000, 1000}, 11.0f, menu, 5.5f},
        {"battle at 2.0", {2000, 1000}, 11.0f, battle, 27.5f},
        {"map at 2.0", {2000, 1000}, 11.0f, map, 5.5f},
        {"map at 1.5 divides by the aspect twice", {1500, 1000}, 11.0f, map, 11.0f / 2.25f},
        {"map at 1.7 is not narrow", {1700, 1000}, 11.0f, map, 11.0f / 1.7f},
        {"map just below 1.7", {1690, 1000}, 11.0f, map, 11.0f / (1.69f * 1.69f)},
        {"main menu at 1560 x 720", {1560, 720}, 11.0f, menu, 11.0f * 720.0f / 1560.0f},
        {"a coefficient set in the scene", {2000, 1000}, 8.0f, battle, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SizeFor(c.screen, c.coefficient, c.apply), c.expected, 1e-4f);
    }
    EXPECT_NEAR(SizeFor({1500, 1000}, 11.0f, map), 4.89f, 0.005f);
}

TEST(CameraSizeController, TheDefaultCoefficientIsEleven) {
    engine::Scene scene;
    engine::Camera camera;
    // Checked on an untouched controller, since SizeFor overwrites the coefficient.
    EXPECT_FLOAT_EQ(CameraSizeController::OnMainCamera(scene, camera)->orthographicCoefficient, 11.0f);
}

TEST(CameraSizeController, TheMainCameraKeepsOneSizeComponent) {
    engine::Scene scene;
    engine::Camera camera;
    CameraSizeController* first = CameraSizeController::OnMainCamera(scene, camera);
    EXPECT_EQ(CameraSizeController::OnMainCamera(scene, camera), first);
    EXPECT_EQ(&first->Camera(), &camera);
    // One root after two calls: the second made no further object in the scene.
    EXPECT_EQ(scene.Roots().size(), 1u);
}

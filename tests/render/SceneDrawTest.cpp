/*
 * Scene drawing is checked here by rendering small scenes into an offscreen target and reading
 * pixels and frame counters back. A test places objects, draws with a camera and compares colours
 * at points worked out from 10 pixels a unit, with the world origin at pixel (100, 50) of a 200 x
 * 100 output. The tests cover draw order, visibility, culling, wrapping a foreign SDL renderer,
 * screenshots, and render components built from JSON templates. Tests of refusals start a log
 * capture before the call they check, because what is logged is part of the result.
 */
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Prefab.h"

#include <SDL_image.h>

namespace rendertest {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

class SceneDraw : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        WriteSprite("red", SolidSvg("#ff0000"));
        WriteSprite("blue", SolidSvg("#0000ff"));
    }
    // The position is local to the parent, or to the scene root when no parent is given. The
    // object takes the sprite's name, and the returned component gives access to both the drawing
    // fields and, through Owner(), the transform.
    SpriteRenderer* AddSprite(const char* sprite, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* obj = scene.CreateObject(sprite, parent);
        obj->GetTransform().localPosition = pos;
        return obj->AddComponent<SpriteRenderer>(sprite, size);
    }
};

TEST_F(SceneDraw, SortingOrderDecidesWhichSpriteIsOnTop) {
    struct Case {
        int redOrder, blueOrder;  // red comes first in the scene
        bool blueChildOfRed;
        Color top;
    };
    // The last row shows that order beats the hierarchy: a child at 3 goes beneath its parent at
    // 4, while the row before it shows that the hierarchy only settles ties.
    const Case cases[] = {
        {0, 0, false, kBlue},  // tie: scene order, later on top
        {1, 0, false, kRed},
        {0, 1, false, kBlue},
        {-5, -10, false, kRed},
        {3, 3, true, kBlue},  // children come after their parent
        {4, 3, true, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.redOrder) + " vs " + std::to_string(c.blueOrder));
        // Without this the sprites of the earlier cases would stay in the scene and cover the
        // pixels being checked.
        scene.Clear();
        SpriteRenderer* red = AddSprite("red", {0, 0}, {4, 4});
        SpriteRenderer* blue = AddSprite("blue", {0, 0}, {2, 2}, c.blueChildOfRed ? &red->Owner() : nullptr);
        red->order = c.redOrder;
        blue->order = c.blueOrder;
        Frame();
        ExpectPixel(100, 50, c.top);
        // Row 36 is 14 pixels, or 1.4 units, above the centre: outside the blue sprite's half
        // height of 1 unit but inside the red one's 2. It shows that red was drawn at all, even
        // where blue hides it in the middle.
        ExpectPixel(100, 36, kRed);  // only red reaches here
    }
}

// A drawable from another module (text, UI): drawn in the same ordered pass.
class Recorder : public engine::Drawable {
public:
    // The log is kept by reference, so the vector must outlive every draw of this component. Draw
    // appends the id, which turns the vector into the order in which drawables were reached.
    Recorder(int order, std::vector<int>& log, int id) : _order(order), _log(log), _id(id) {
        SetKind(engine::ComponentKind::Ticking);
    }
    int SortingOrder() const override { return _order; }
    bool IsVisible() const override { return visible; }
    void Draw(engine::Renderer&, const engine::Camera& cam) override {
        _log.push_back(_id);
        viewportWidth = cam.ViewportWidth();
    }
    void Tick(float dt) override { ticked += dt; }
    bool visible = true;
    float ticked = 0;
    int viewportWidth = 0;

private:
    int _order;
    std::vector<int>& _log;
    int _id;
};

// Three of the six recorders may draw. Order -1 puts id 2 first, and ids 1 and 3 tie at 5, so
// scene order puts 1 before 3. The others are left out for three different reasons: not visible,
// under an inactive parent, and destroyed.
TEST_F(SceneDraw, OtherDrawablesJoinTheSortedPassOfActiveObjects) {
    std::vector<int> drawn;
    auto* a = scene.CreateObject("a")->AddComponent<Recorder>(5, drawn, 1);
    auto* b = scene.CreateObject("b")->AddComponent<Recorder>(-1, drawn, 2);
    GameObject* parent = scene.CreateObject("parent");
    auto* c = parent->CreateChild("c")->AddComponent<Recorder>(5, drawn, 3);
    auto* hidden = scene.CreateObject("hidden")->AddComponent<Recorder>(0, drawn, 4);
    hidden->visible = false;
    GameObject* off = scene.CreateObject("off");
    // The component's own object stays active; only its parent is switched off, so drawing and
    // ticking both have to respect the state of ancestors.
    auto* inactive = off->CreateChild("child")->AddComponent<Recorder>(0, drawn, 5);
    off->SetActive(false);
    GameObject* gone = scene.CreateObject("gone");
    gone->AddComponent<Recorder>(0, drawn, 6);
    gone->Destroy();

    engine::Camera stale;  // viewport never set: drawing uses the real output size
    stale.orthographicSize = 5;
    renderer->DrawScene(scene, stale);
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(a->viewportWidth, 200);
    // The frame's counter includes drawables that are not sprites, and leaves out the skipped
    // ones.
    EXPECT_EQ(renderer->LastFrame().drawn, 3);

    engine::Renderer::Update(scene, 0.25f);
    EXPECT_FLOAT_EQ(a->ticked, 0.25f);
    EXPECT_FLOAT_EQ(b->ticked, 0.25f);
    EXPECT_FLOAT_EQ(c->ticked, 0.25f);
    EXPECT_FLOAT_EQ(inactive->ticked, 0.0f);

    // Once the parent is active again, id 5 with order 0 falls between -1 and 5, giving 2, 5, 1,
    // 3. The log is emptied first because the recorders only append to it.
    off->SetActive(true);
    drawn.clear();
    renderer->DrawScene(scene, stale);
    EXPECT_EQ(drawn, (std::vector<int>{2, 5, 1, 3}));
}

TEST_F(SceneDraw, InactiveObjectsAreNotDrawn) {
    GameObject* parent = scene.CreateObject("fighter");
    AddSprite("red", {0, 0}, {2, 2}, parent);
    parent->SetActive(false);
    Frame();
    ExpectPixel(100, 50, kBlack, 0);
    parent->SetActive(true);
    Frame();
    ExpectPixel(100, 50, kRed);
}

// The view spans x from -10 to 10 and y from -5 to 5. The blue sprite's left edge is at 11.9 - 2 =
// 9.9, so it shows in the last pixel column. The red one at 11.5 would reach in to 9.5 unturned,
// but turned by 90 degrees it starts at 11.25 and has to be culled. The tall one reaches down to
// 4.5, which covers the top rows.
TEST_F(SceneDraw, CullingSkipsOnlyWhatIsOutOfView) {
    AddSprite("red", {30, 0}, {2, 2});                     // far right
    AddSprite("blue", {11.9f, 0}, {4, 0.5f});              // pokes in from the right edge
    AddSprite("red", {11.5f, 0}, {4, 0.5f})->Owner().GetTransform().localRotation = 90;  // turned away from it
    AddSprite("red", {0, 6.5f}, {1, 4});                   // pokes in from the top
    Frame();
    EXPECT_EQ(renderer->LastFrame().culled, 2);
    EXPECT_EQ(renderer->LastFrame().drawn, 2);
    ExpectPixel(199, 50, kBlue);
    ExpectPixel(100, 1, kRed);

    camera.position = {25, 0};  // the far one comes into view
    Frame();
    // The sprite at x = 30 is now 5 units right of the camera, so it is drawn at 100 + 50 = 150.
    ExpectPixel(150, 50, kRed);
}

TEST_F(SceneDraw, WrapsTheAppsRendererWithoutOwningIt) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* native = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(native, nullptr);
    {
        // The inner scope ends the wrapper's life while the native renderer still exists, which is
        // what the checks after it depend on.
        engine::Renderer wrapped(native);
        EXPECT_EQ(wrapped.OutputWidth(), 64);
        EXPECT_EQ(wrapped.OutputHeight(), 32);
        EXPECT_FLOAT_EQ(wrapped.PixelDensity(), 1.0f);
        AddSprite("red", {0, 0}, {2, 2});
        wrapped.Clear(kBlack);
        wrapped.DrawScene(scene, camera);  // 3.2 px a unit on this output
        EXPECT_EQ(wrapped.Sprites().Stats().textures, 1);
        // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels. Row 16, column 32
        // is the middle of the 64 x 32 surface, where the sprite at the origin is drawn.
        uint32_t centre = static_cast<const uint32_t*>(target->pixels)[16 * (target->pitch / 4) + 32];
        EXPECT_EQ((centre >> 16) & 0xff, 0xffu);
    }
    // Still the app's: usable after the wrapper is gone.
    EXPECT_EQ(SDL_SetRenderDrawColor(native, 0, 0, 255, 255), 0);
    EXPECT_EQ(SDL_RenderClear(native), 0);
    // SDL may queue render commands, so they are flushed before the surface's memory is read
    // directly.
    SDL_RenderFlush(native);
    EXPECT_EQ(static_cast<const uint32_t*>(target->pixels)[0] & 0xffffff, 0x0000ffu);
    // The software renderer draws into the surface, so it is destroyed before the surface is
    // freed.
    SDL_DestroyRenderer(native);
    SDL_FreeSurface(target);
}

TEST_F(SceneDraw, OffscreenRefusesAnEmptySize) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Renderer::CreateOffscreen(0, 10), nullptr);
    EXPECT_EQ(engine::Renderer::CreateOffscreen(10, -1), nullptr);
    EXPECT_EQ(log.Count("offscreen renderer: bad size"), 2);
}

// The sprite sits left of the centre, at 100 - 50 = 50, so a mirrored picture would fail: pixel
// 150 has to stay black.
TEST_F(SceneDraw, ScreenshotIsAPngOfTheFrame) {
    AddSprite("red", {-5, 0}, {2, 2});
    renderer->Clear(kBlack);
    renderer->DrawScene(scene, camera);
    std::string path = (root / "shot.png").string();
    ASSERT_TRUE(engine::SaveScreenshot(renderer->Native(), path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 200);
    EXPECT_EQ(loaded->h, 100);
    // The decoder chooses the loaded surface's pixel format, so it is converted to ARGB8888 before
    // the fixed shifts below pick out the channels.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    auto at = [&](int x, int y) {
        uint32_t p = static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
        return Color{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
    };
    EXPECT_TRUE(Near(at(50, 50), kRed)) << Str(at(50, 50));
    EXPECT_TRUE(Near(at(150, 50), kBlack, 0)) << Str(at(150, 50));
    SDL_FreeSurface(argb);
}

// The target folder does not exist and the save must not create the file. The second call fails
// for another reason, a null renderer, and the capture keeps counting, so the path is then found
// twice.
TEST_F(SceneDraw, ScreenshotFailureIsLoggedWithThePath) {
    engine::LogCapture log;
    std::string path = (root / "no" / "such" / "dir" / "shot.png").string();
    EXPECT_FALSE(engine::SaveScreenshot(renderer->Native(), path));
    EXPECT_EQ(log.Count(path), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(engine::SaveScreenshot(nullptr, path));
    EXPECT_EQ(log.Count(path), 2);
}

TEST_F(SceneDraw, TemplatesBuildRenderComponentsFromJson) {
    engine::RegisterRenderComponents();
    auto desc = nlohmann::json::parse(R"({
        "name": "Anvil",
        "components": [
            {"type": "Sprite", "sprite": "red", "size": [2, 3], "pivot": [0.5, 0], "order": 4,
             "tint": "#FF000080", "alpha": 0.5, "flipX": true},
            {"type": "Line", "points": [[0, 0], [1, 1], [2, 0]], "dotted": true, "dotRadius": 0.2,
             "width": 0.3, "color": "#00ff00", "worldSpace": true, "order": 7},
            {"type": "Trail", "time": 0.25, "startWidth": 0.5, "endWidth": 0.1, "startColor": "#ffffff",
             "endColor": "#ffffff00", "emitting": false},
            {"type": "Particles", "speed": [1, 2], "size": [0.5, 0.1], "burst": 5, "playOnStart": true,
             "gravity": [0, -3], "lifetime": 0.75, "spread": 45, "direction": 0, "startColor": "#ff8000"}
        ]})");
    // The capture starts before the build, so a complaint about any field of this valid template
    // would be caught.
    engine::LogCapture log;
    GameObject* obj = engine::PrefabLibrary::Build(scene, desc, "templates/Anvil.json");
    ASSERT_NE(obj, nullptr);
    // The streamed message is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    auto* s = obj->GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite, "red");
    EXPECT_EQ(s->size, (Vec2{2, 3}));
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(s->order, 4);
    // The alpha comes last in the template's colour text: hexadecimal 80 is 128.
    EXPECT_EQ(s->tint, (Color{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(s->alpha, 0.5f);
    EXPECT_TRUE(s->flipX);
    EXPECT_FALSE(s->flipY);

    auto* l = obj->GetComponent<engine::LineRenderer>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->points.size(), 3u);
    EXPECT_EQ(l->points[1], (Vec2{1, 1}));
    EXPECT_TRUE(l->dotted);
    EXPECT_TRUE(l->worldSpace);
    EXPECT_FLOAT_EQ(l->dotRadius, 0.2f);
    EXPECT_FLOAT_EQ(l->width, 0.3f);
    EXPECT_EQ(l->color, kGreen);
    EXPECT_EQ(l->order, 7);

    auto* t = obj->GetComponent<engine::TrailRenderer>();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->time, 0.25f);
    EXPECT_FLOAT_EQ(t->startWidth, 0.5f);
    EXPECT_FLOAT_EQ(t->endWidth, 0.1f);
    EXPECT_EQ(t->endColor, (Color{255, 255, 255, 0}));
    EXPECT_FALSE(t->Emitting());

    auto* p = obj->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(p, nullptr);
    // Pairs mean different things by field: speed gives a lowest and a highest value, while size
    // gives the value at the start and at the end of a particle's life.
    EXPECT_FLOAT_EQ(p->settings.speedMin, 1);
    EXPECT_FLOAT_EQ(p->settings.speedMax, 2);
    EXPECT_FLOAT_EQ(p->settings.startSize, 0.5f);
    EXPECT_FLOAT_EQ(p->settings.endSize, 0.1f);
    EXPECT_EQ(p->settings.gravity, (Vec2{0, -3}));
    EXPECT_FLOAT_EQ(p->settings.lifetime, 0.75f);
    EXPECT_EQ(p->settings.startColor, (Color{255, 128, 0, 255}));
    // playOnStart waits for the first update, so the template can be placed first.
    EXPECT_TRUE(p->Particles().empty());
    // The system counts as alive although it has no particles yet, because its burst is still to
    // come.
    EXPECT_TRUE(p->IsAlive());
    obj->GetTransform().localPosition = {3, 4};
    engine::Renderer::Update(scene, 0.01f);
    ASSERT_EQ(p->Particles().size(), 5u);
    // The burst appears where the object stands at the update, not where it was built. In 0.01 s
    // at a speed of at most 2 a particle moves about 0.02 units, well within the tolerance.
    EXPECT_NEAR(p->Particles()[0].position.x, 3, 0.05);
    EXPECT_NEAR(p->Particles()[0].position.y, 4, 0.05);
}

// A field of the wrong type or length costs only that field, which is logged with the template's
// path and keeps its default. A sprite without its required name is dropped altogether, yet the
// object and its other components are still built.
TEST_F(SceneDraw, BadTemplateFieldsAreLoggedAndKeepDefaults) {
    engine::RegisterRenderComponents();
    auto desc = nlohmann::json::parse(R"({
        "name": "Broken",
        "components": [
            {"type": "Sprite", "sprite": "red", "tint": "red", "size": [1], "order": "front"},
            {"type": "Sprite", "size": [1, 1]},
            {"type": "Line", "points": [[0, 0], [1]]}
        ]})");
    engine::LogCapture log;
    GameObject* obj = engine::PrefabLibrary::Build(scene, desc, "templates/Broken.json");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(log.Count("templates/Broken.json: field 'Sprite.tint'"), 1);
    EXPECT_EQ(log.Count("templates/Broken.json: field 'Sprite.size'"), 1);
    EXPECT_EQ(log.Count("templates/Broken.json: field 'Sprite.order'"), 1);
    EXPECT_EQ(log.Count("templates/Broken.json: field 'Sprite.sprite' is missing"), 1);
    EXPECT_EQ(log.Count("templates/Broken.json: field 'Line.points'"), 1);

    std::vector<SpriteRenderer*> sprites;
    obj->GetComponentsInChildren(sprites);
    ASSERT_EQ(sprites.size(), 1u);  // the one without a sprite name is not made
    EXPECT_EQ(sprites[0]->tint, Color::White());
    EXPECT_EQ(sprites[0]->size, (Vec2{1, 1}));
    EXPECT_EQ(sprites[0]->order, 0);
    // One malformed point discards the whole list, including the valid point before it, but the
    // line component itself exists.
    EXPECT_TRUE(obj->GetComponent<engine::LineRenderer>()->points.empty());
}

}  // namespace
}  // namespace rendertest

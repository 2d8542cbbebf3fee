/*
 * Checks lines, trails and particles both by the points or particles they hold and by the pixels
 * they draw. A test puts a component on a scene object, sets its fields, and for trails and
 * particles moves time on with Renderer::Update and a step it chooses. Where looks matter it then
 * calls Frame and reads the result from the fixture's pixels, so a pixel check sees the last Frame
 * and not later changes. Expected counts and positions follow from the number, size and order of
 * the Update calls, so changing a step means working the numbers out again.
 */
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <queue>

namespace rendertest {
namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::ParticleSystem;
using engine::Renderer;
using engine::TrailRenderer;

// The pixel numbers below rest on a 200 x 100 frame at 10 px a unit with the world's origin in the
// middle and y upwards: world (x, y) falls at pixel (100 + 10x, 50 - 10y), so (-8, 0) is at (20,
// 50).
class Effects : public RenderFixture {
protected:
    // Connected groups of lit pixels (any channel above 100), with their centres.
    std::vector<Vec2> Blobs() const {
        std::vector<int> seen(pixels.size(), 0);
        std::vector<Vec2> centres;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                if (seen[y * 200 + x] || !Lit(x, y)) continue;
                double sx = 0, sy = 0;
                int n = 0;
                std::queue<std::pair<int, int>> q;
                q.push({x, y});
                // Marked when queued, not when taken out: otherwise two neighbours could queue the
                // same pixel and it would weigh twice in the centre.
                seen[y * 200 + x] = 1;
                while (!q.empty()) {
                    auto [cx, cy] = q.front();
                    q.pop();
                    // Half a pixel is added to sum pixel centres, so a blob covering only pixels
                    // 10 and 11 has its centre at 11.0, comparable with what WorldToScreen gives.
                    sx += cx + 0.5;
                    sy += cy + 0.5;
                    ++n;
                    // Only side neighbours join; pixels touching at a corner count as separate
                    // blobs.
                    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (auto& o : d) {
                        int nx = cx + o[0], ny = cy + o[1];
                        if (nx < 0 || ny < 0 || nx >= 200 || ny >= 100 || seen[ny * 200 + nx] || !Lit(nx, ny)) continue;
                        seen[ny * 200 + nx] = 1;
                        q.push({nx, ny});
                    }
                }
                centres.push_back({float(sx / n), float(sy / n)});
            }
        return centres;
    }
    // Alpha is ignored, and a channel of exactly 100 is still dark, so faint edge pixels do not
    // join blobs together.
    bool Lit(int x, int y) const {
        Color c = Pixel(x, y);
        return c.r > 100 || c.g > 100 || c.b > 100;
    }
};

TEST_F(Effects, DottedAimingArcDrawsSixteenDotsAtThePoints) {
    GameObject* obj = scene.CreateObject("aim");
    obj->GetTransform().localPosition = {0.5f, 0};  // local points follow the object
    auto* line = obj->AddComponent<LineRenderer>();
    line->dotted = true;
    line->dotRadius = 0.3f;
    line->color = kGreen;
    for (int i = 0; i < 16; ++i) {
        // The points lie 1.2 units, at least 12 px, apart and a dot is 6 px across, so
        // neighbouring dots leave a dark gap and cannot merge into one blob.
        float x = -9.5f + 1.2f * i;
        line->points.push_back({x, -2 + 4 * (1 - (x / 10) * (x / 10))});
    }
    Frame();
    auto blobs = Blobs();
    ASSERT_EQ(blobs.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        Vec2 expected = camera.WorldToScreen(line->points[i] + Vec2{0.5f, 0});
        bool found = false;
        // With 16 blobs and points at least 12 px apart, a tolerance of 1 px means that no blob
        // can serve two points.
        for (Vec2 b : blobs) found |= (b - expected).Length() < 1.0f;
        EXPECT_TRUE(found) << "no dot at point " << i << " (" << expected.x << "," << expected.y << ")";
    }
    // A dot is about 6 px across: lit 2 px from its centre, dark 5 px away.
    Vec2 first = camera.WorldToScreen(line->points[0] + Vec2{0.5f, 0});
    ExpectPixel(int(first.x) + 2, int(first.y), kGreen, 30);
    ExpectPixel(int(first.x) + 5, int(first.y), kBlack, 0);
}

TEST_F(Effects, SolidLineHasItsWorldWidth) {
    auto* line = scene.CreateObject("line")->AddComponent<LineRenderer>();
    line->worldSpace = true;
    line->points = {{-8, 0}, {0, 0}, {0, 4}};
    line->width = 1;  // 10 px
    line->color = kRed;
    Frame();
    // The leg covers rows 45 to 54 around y = 50, so 47 and 53 are inside it and 43 and 57 are
    // outside.
    for (int x : {30, 60, 90}) {
        ExpectPixel(x, 47, kRed);
        ExpectPixel(x, 53, kRed);
        ExpectPixel(x, 43, kBlack, 0);
        ExpectPixel(x, 57, kBlack, 0);
    }
    // The vertical leg, and the outer corner filled by the round joint.
    ExpectPixel(97, 20, kRed);
    ExpectPixel(103, 20, kRed);
    ExpectPixel(108, 20, kBlack, 0);
    // Right of the horizontal leg's end at x = 100 and below the vertical leg's end at y = 50, so
    // neither leg covers this pixel, only the joint does.
    ExpectPixel(101, 51, kRed);
    ExpectPixel(15, 50, kBlack, 0);  // before the first point
}

TEST_F(Effects, TrailKeepsPointsForItsTimeAndClears) {
    GameObject* obj = scene.CreateObject("anvil");
    auto* trail = obj->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minDistance = 0.01f;
    // dt of 1/8 s keeps the ages exact.
    for (int i = 0; i < 10; ++i) {
        obj->GetTransform().localPosition = {float(i), 0};
        Renderer::Update(scene, 0.125f);
    }
    // The point at x = 5 was aged four times after it was added, 4 * 0.125 = 0.5, and an age equal
    // to the time is still kept; the one at x = 4 reached 0.625 and went.
    ASSERT_EQ(trail->Points().size(), 5u);  // ages 0.5, 0.375, ... 0
    EXPECT_EQ(trail->Points().front().position, (Vec2{5, 0}));
    EXPECT_EQ(trail->Points().back().position, (Vec2{9, 0}));
    EXPECT_FLOAT_EQ(trail->Points().front().age, 0.5f);
    for (const auto& p : trail->Points()) EXPECT_LE(p.age, trail->time);

    // Resting: the old points age out, only the resting place stays.
    for (int i = 0; i < 6; ++i) Renderer::Update(scene, 0.125f);
    // The six steps last 0.75 s, longer than the trail's time, so the point under a resting object
    // outlives the limit that removes the others.
    ASSERT_EQ(trail->Points().size(), 1u);
    EXPECT_EQ(trail->Points().front().position, (Vec2{9, 0}));

    // Not emitting: no new points, the rest ages out.
    trail->SetEmitting(false);
    // Moved well past minDistance, so a point would be added here if emitting still counted.
    obj->GetTransform().localPosition = {0, 0};
    for (int i = 0; i < 5; ++i) Renderer::Update(scene, 0.125f);
    EXPECT_TRUE(trail->Points().empty());

    trail->SetEmitting(true);
    Renderer::Update(scene, 0.125f);
    obj->GetTransform().localPosition = {1, 0};
    Renderer::Update(scene, 0.125f);
    EXPECT_EQ(trail->Points().size(), 2u);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());

    // A pooled object that is parked and reused starts a fresh trail.
    Renderer::Update(scene, 0.125f);
    obj->GetTransform().localPosition = {2, 0};
    Renderer::Update(scene, 0.125f);
    ASSERT_FALSE(trail->Points().empty());
    obj->SetActive(false);
    EXPECT_TRUE(trail->Points().empty());
    Renderer::Update(scene, 0.125f);  // inactive objects are not ticked
    EXPECT_TRUE(trail->Points().empty());
}

// Renderer::Update ticks only the effects that have something to do: an idle trail
// (a weapon's, parked or stuck) and a spent burst are skipped, and so is a subtree that
// holds nothing else.
TEST_F(Effects, IdleEffectsAskForNoTicks) {
    GameObject* field = scene.CreateObject("field");
    GameObject* weapon = field->CreateChild("weapon");
    auto* trail = weapon->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    trail->minDistance = 0.01f;
    // Asked of the parent, so this also shows that a child's change of state reaches the object
    // above it.
    auto ticked = [&] { return field->Holds(engine::ComponentKind::Ticking); };
    EXPECT_TRUE(ticked()) << "emitting by default";
    trail->SetEmitting(false);
    EXPECT_FALSE(ticked());
    trail->SetEmitting(true);
    Renderer::Update(scene, 0.125f);
    trail->SetEmitting(false);
    EXPECT_TRUE(ticked()) << "its last point still has to age out";
    // Two steps bring the last point to 0.25 s, past the trail's 0.2 s; after one step, at 0.125
    // s, it would still be there.
    Renderer::Update(scene, 0.125f);
    Renderer::Update(scene, 0.125f);
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_FALSE(ticked());

    // The trail is empty and not emitting by now, so from here on the answer depends on the
    // particles alone.
    GameObject* dust = field->CreateChild("dust");
    auto* ps = dust->AddComponent<ParticleSystem>();
    ps->settings.lifetime = 0.25f;
    EXPECT_TRUE(ticked()) << "waits for its first tick to play on start";
    Renderer::Update(scene, 0.125f);
    EXPECT_FALSE(ticked());
    ps->Emit(3);
    EXPECT_TRUE(ticked());
    // The step equals the lifetime exactly: a particle is gone on reaching its lifetime, whereas a
    // trail point of exactly the trail's time is kept.
    Renderer::Update(scene, 0.25f);
    EXPECT_FALSE(ticked());
    ps->settings.rate = 10;
    ps->Play();
    EXPECT_TRUE(ticked());
    ps->Stop(true);
    EXPECT_FALSE(ticked());
}

TEST_F(Effects, TrailStripFadesFromHeadToTail) {
    GameObject* obj = scene.CreateObject("shot");
    auto* trail = obj->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = trail->endWidth = 1.0f;
    trail->startColor = kGreen;
    trail->endColor = {0, 255, 0, 0};
    // Nine points from x = -8 to 8, the oldest aged 8 * 0.125 = 1.0 s, which is just kept. The
    // strip therefore runs from pixel 20 to 180, with its half-faded middle at 100.
    for (int i = 0; i <= 8; ++i) {
        obj->GetTransform().localPosition = {-8.0f + 2.0f * i, 0};  // ends at x = 8
        Renderer::Update(scene, 0.125f);
    }
    Frame();
    Color head = Pixel(175, 50), middle = Pixel(100, 50), tail = Pixel(22, 50);
    EXPECT_GT(head.g, 200);
    EXPECT_GT(head.g, middle.g + 40);
    EXPECT_GT(middle.g, tail.g + 40);
    EXPECT_GT(middle.g, 80);
    ExpectPixel(100, 57, kBlack, 0);  // half a unit wide either side
    ExpectPixel(190, 50, kBlack, 0);  // nothing past the head

    trail->Clear();
    trail->SetEmitting(false);
    Frame();
    ExpectPixel(100, 50, kBlack, 0);
}

TEST_F(Effects, TrailWidthNarrowsTowardsTheTail) {
    GameObject* obj = scene.CreateObject("shot");
    auto* trail = obj->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->startWidth = 1.6f;
    trail->endWidth = 0.0f;
    trail->startColor = trail->endColor = kRed;
    for (int i = 0; i <= 8; ++i) {
        obj->GetTransform().localPosition = {-8.0f + 2.0f * i, 0};
        Renderer::Update(scene, 0.125f);
    }
    Frame();
    // Counts the lit rows in one column, which is the strip's width in pixels there.
    auto litRows = [&](int x) {
        int n = 0;
        for (int y = 0; y < 100; ++y) n += Pixel(x, y).r > 100;
        return n;
    };
    // The width grows evenly from 0 at pixel 20 to 16 px at 180: about 15 px at 170, 8 at 100 and
    // 2 at 40.
    EXPECT_GT(litRows(170), litRows(100));
    EXPECT_GT(litRows(100), litRows(40));
    EXPECT_NEAR(litRows(178), 16, 2);  // full start width at the head
}

TEST_F(Effects, ParticlesDieAfterTheirLifetime) {
    GameObject* obj = scene.CreateObject("dust");
    obj->GetTransform().localPosition = {2, 1};
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->settings.lifetime = 0.5f;
    ps->settings.speedMin = ps->settings.speedMax = 0;
    ps->settings.gravity = {0, 0};
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(10);
    EXPECT_TRUE(ps->IsAlive());
    ASSERT_EQ(ps->Particles().size(), 10u);
    EXPECT_EQ(ps->Particles()[0].position, (Vec2{2, 1}));
    Renderer::Update(scene, 0.25f);
    EXPECT_EQ(ps->Particles().size(), 10u);
    // The ages reach 0.25 + 0.3 = 0.55 s, past the lifetime of 0.5.
    Renderer::Update(scene, 0.3f);
    EXPECT_TRUE(ps->Particles().empty());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Effects, ParticlesFlyInTheirDirectionAndFall) {
    auto* ps = scene.CreateObject("sparks")->AddComponent<ParticleSystem>();
    ps->settings.speedMin = ps->settings.speedMax = 2;
    ps->settings.direction = 0;
    ps->settings.spread = 0;
    ps->settings.gravity = {0, 0};
    ps->Emit(1);
    Renderer::Update(scene, 0.5f);
    EXPECT_NEAR(ps->Particles()[0].position.x, 1.0f, 1e-5);
    EXPECT_NEAR(ps->Particles()[0].position.y, 0.0f, 1e-5);

    ps->Stop(true);
    ps->settings.speedMin = ps->settings.speedMax = 0;
    ps->settings.gravity = {0, -10};
    ps->Emit(1);
    for (int i = 0; i < 3; ++i) Renderer::Update(scene, 0.1f);
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -3.0f, 1e-4);
    // The exact fall after 0.3 s is 0.45. Changing the velocity before the position gives 0.1 +
    // 0.2 + 0.3 = 0.6 and passes; moving with the old velocity first would give only 0.3 and fail.
    EXPECT_LT(ps->Particles()[0].position.y, -0.4f);

    // A cone keeps every direction within half the spread of its axis.
    ps->Stop(true);
    ps->settings.speedMin = 1;
    ps->settings.speedMax = 3;
    ps->settings.gravity = {0, 0};
    ps->settings.direction = 90;
    ps->settings.spread = 60;
    ps->Emit(200);
    // No Update has run since Emit, so these are the velocities the particles were born with: 90
    // degrees plus or minus 30, and speeds from 1 to 3.
    for (const auto& p : ps->Particles()) {
        float angle = std::atan2(p.velocity.y, p.velocity.x) * engine::kRadToDeg;
        EXPECT_GE(angle, 60 - 1e-3);
        EXPECT_LE(angle, 120 + 1e-3);
        EXPECT_GE(p.velocity.Length(), 1 - 1e-4);
        EXPECT_LE(p.velocity.Length(), 3 + 1e-4);
    }
}

TEST_F(Effects, PlayWithARateEmitsUntilStopped) {
    auto* ps = scene.CreateObject("smoke")->AddComponent<ParticleSystem>();
    ps->settings.burst = 3;
    ps->settings.rate = 20;
    ps->settings.lifetime = 2;
    ps->Play();
    EXPECT_EQ(ps->Particles().size(), 3u);
    for (int i = 0; i < 10; ++i) Renderer::Update(scene, 0.05f);
    // Play gave the burst of 3 at once; 20 a second over 0.05 s adds one for each of the ten
    // steps, 3 + 10 = 13.
    EXPECT_EQ(ps->Particles().size(), 13u);
    EXPECT_TRUE(ps->IsPlaying());
    // Without true, Stop ends only the emission: the living particles stay until their lifetime is
    // over. The oldest are 1.0 s old after the next loop, still under 2.
    ps->Stop();
    for (int i = 0; i < 10; ++i) Renderer::Update(scene, 0.05f);
    EXPECT_EQ(ps->Particles().size(), 13u);
    EXPECT_TRUE(ps->IsAlive());
    Renderer::Update(scene, 2.0f);
    EXPECT_FALSE(ps->IsAlive());

    ps->settings.rate = 0;  // a plain burst is not "playing" afterwards
    ps->Play();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());

    ps->Stop(true);
    ps->settings.maxParticles = 50;
    ps->Emit(1000);
    // maxParticles cuts a request that is too large down to what fits.
    EXPECT_EQ(ps->Particles().size(), 50u);
}

TEST_F(Effects, ParticlesDrawShrinkingQuadsAtTheirPositions) {
    GameObject* obj = scene.CreateObject("burst");
    obj->GetTransform().localPosition = {-5, 0};
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->settings.speedMin = ps->settings.speedMax = 0;
    ps->settings.gravity = {0, 0};
    ps->settings.lifetime = 1;
    ps->settings.startSize = 2;
    ps->settings.endSize = 0;
    ps->settings.startColor = ps->settings.endColor = kRed;
    ps->Emit(1);
    Frame();
    ExpectPixel(50, 50, kRed);
    // The quad is 20 px across, from 40 to 60 around x = 50. This pixel near its corner is more
    // than 10 px from the centre, so a round dot of that size would miss it.
    ExpectPixel(42, 42, kRed);
    ExpectPixel(37, 50, kBlack, 0);
    Renderer::Update(scene, 0.5f);  // half-way: 1 unit across
    Frame();
    ExpectPixel(50, 50, kRed);
    // At half the lifetime the quad spans only 45 to 55, so the corner pixel lit before is now
    // dark.
    ExpectPixel(42, 42, kBlack, 0);
}

}  // namespace
}  // namespace rendertest

// The character gallery started as `anvilarc --headless --scene gallery` starts it:
// the first frame shows every exhibit at its sampled moment, the replays keep the pools
// from growing, and the screenshot is written.
#include "driver/Session.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/characters/Gallery.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WinnerLabelView.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() : dir(std::filesystem::temp_directory_path() / ("gallery_test_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Warning) problems.emplace_back(m);
        });
    }
    ~GalleryTest() override {
        engine::Log::RemoveListener(listener);
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // At the game's size by default; a small target keeps long runs quick.
    Gallery* Start(int width = 1560, int height = 720) {
        driver::Options o;
        o.headless = true;
        o.width = width;
        o.height = height;
        o.dataDir = (dir / "data").string();
        o.scene = "gallery";
        session = std::make_unique<driver::Session>();
        if (session->Start(o) != 0) return nullptr;
        engine::GameObject* obj = session->App().GetScene().Find("Gallery");
        return obj ? obj->GetComponent<Gallery>() : nullptr;
    }

    std::filesystem::path dir;
    int listener = 0;
    std::vector<std::string> problems;
    std::unique_ptr<driver::Session> session;
};

float HeadHeight(const CharacterBase& c) { return c.HelmetPoint->Position().y - c.Owner().GetTransform().Position().y; }

TEST_F(GalleryTest, FirstFrameShowsEveryExhibitAtItsMoment) {
    Gallery* g = Start();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(session->App().Frame());
    EXPECT_EQ(problems, std::vector<std::string>{});

    const auto& f = g->Fighters();
    ASSERT_EQ(f.size(), 27u);  // 8 sets and 3 enemies, 9 poses, 7 in the bottom row
    const ArmorSetName sets[] = {ArmorSetName::Default, ArmorSetName::Knight, ArmorSetName::Military, ArmorSetName::Pubg,
                                 ArmorSetName::Adik,    ArmorSetName::Biker,  ArmorSetName::Squid,    ArmorSetName::squid_guard};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(f[i]->Dress->CurrentLabel(CharacterCategory::Head), CharacterDress::Label(sets[i])) << i;
        EXPECT_EQ(f[i]->Dress->CurrentLabel(CharacterCategory::L_BOOT), CharacterDress::Label(sets[i])) << i;
    }
    for (size_t i = 8; i < 11; ++i) EXPECT_TRUE(f[i]->Mirrored()) << i;

    // The poses, frozen mid-move.
    const char* poses[] = {"idle", "1H_throw", "2H_throw", "magic_blast_throw 1", "2H_bow_throw",
                           "1H_swing", "walk_1H_MELEE", "walk_shielded", "attack_1H_MELEE"};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(f[11 + i]->CurrentAnimator->CurrentStateName(), poses[i]) << i;
    EXPECT_TRUE(f[15]->BowObject->ActiveSelf());

    // One body lies on the floor, one is on its way down, the rest stand.
    const CharacterBase* fallen = f[20];
    const CharacterBase* falling = f[21];
    EXPECT_TRUE(fallen->IsFallen());
    EXPECT_TRUE(falling->IsFallen());
    // Heights of fighters built at twice the skeleton's size.
    EXPECT_LT(HeadHeight(*fallen), 3.0f);
    EXPECT_GT(HeadHeight(*falling), 3.0f);
    EXPECT_LT(HeadHeight(*falling), 5.0f);
    EXPECT_GT(falling->RootBody()->Velocity().Length(), 0.1f);
    for (size_t i = 22; i < f.size(); ++i) EXPECT_FALSE(f[i]->IsFallen()) << i;

    // A helmet in the air, spinning, off the bare head below it.
    auto helmets = g->ObjectsPool()->UsedHelmets();
    ASSERT_EQ(helmets.size(), 1u);
    EXPECT_TRUE(helmets[0]->IsSpinning());
    EXPECT_GT(helmets[0]->Owner().GetTransform().Position().y, f[22]->HelmetPoint->Position().y);
    EXPECT_EQ(f[22]->Dress->CurrentLabel(CharacterCategory::Head), "Default");

    // Effects, numbers and the label are showing.
    EXPECT_EQ(g->ObjectsPool()->BloodParticles.size(), 1u);
    EXPECT_EQ(g->ObjectsPool()->HitParticles.size(), 1u);
    EXPECT_FALSE(g->ObjectsPool()->BloodParticles[0]->IsFree);
    ASSERT_EQ(g->UIPool()->TooltipsPool.size(), 2u);
    for (TooltipView* t : g->UIPool()->TooltipsPool) EXPECT_FALSE(t->IsInPool);
    ASSERT_NE(g->ObjectsPool()->WinnerView(), nullptr);
    EXPECT_TRUE(g->ObjectsPool()->WinnerView()->Owner().ActiveInHierarchy());

    const std::string shot = (dir / "gallery.png").string();
    ASSERT_TRUE(session->App().SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 100000u);  // a full picture, not a blank one
}

TEST_F(GalleryTest, ReplaysReuseThePooledEffects) {
    Gallery* g = Start(390, 180);
    ASSERT_NE(g, nullptr);
    // Two replays.
    for (int i = 0; i < int(2 * Gallery::REPLAY_SECONDS * 60) + 30; ++i) ASSERT_TRUE(session->App().Frame());
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(g->ObjectsPool()->UsedHelmets().size(), 1u);
    EXPECT_EQ(g->ObjectsPool()->HelmetsPool.at(ArmorName::HELMET_KNIGHT).size(), 4u);
    EXPECT_EQ(g->ObjectsPool()->BloodParticles.size(), 1u);
    EXPECT_EQ(g->ObjectsPool()->HitParticles.size(), 1u);
    EXPECT_EQ(g->UIPool()->TooltipsPool.size(), 2u);
    // Just after a replay both bodies are down again.
    EXPECT_TRUE(g->Fighters()[20]->IsFallen());
    EXPECT_TRUE(g->Fighters()[21]->IsFallen());
}

}  // namespace

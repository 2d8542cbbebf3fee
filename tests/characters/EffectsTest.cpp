// The pooled effects of the field: loose helmets (the pool, the seasonal guard helmet,
// growth, their flight and return), blood and impact effects with their timing and the
// high-graphics switch, the controller that takes helmets back, the winner label.
#include "CharacterWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextDrawable.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/WinnerLabelView.h"
#include "game/combat/effects/WorldSpaceObjectsController.h"
#include "game/combat/effects/WorldSpaceObjectsManager.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/config/RemoteConfig.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/Media.h"

#include <cmath>
#include <set>

using namespace characters_test;
using engine::Vec2;

namespace {

class EffectsTest : public CharacterWorld {
protected:
    WorldSpaceObjectsPool& Pool() {
        // Built on first use, so a test can change settings such as high graphics before the pool
        // is installed. Later calls give the same pool until _pool is set back to null.
        if (!_pool) {
            _pool = scene.CreateObject("WorldSpaceObjectsPool")->AddComponent<WorldSpaceObjectsPool>();
            _pool->Install(*ctx);
        }
        return *_pool;
    }
    // An empty object to hit: effects show at (and may follow) it.
    engine::Transform& Point(Vec2 at) {
        engine::GameObject* o = scene.CreateObject("HitPoint");
        o->GetTransform().localPosition = at;
        return o->GetTransform();
    }
    static Vec2 At(const engine::Component& c) { return c.Owner().GetTransform().Position(); }

    WorldSpaceObjectsPool* _pool = nullptr;
};

// Compares the two axes separately with a tolerance of 0.001, as positions are floats that may
// have gone through physics steps. The text names the stage at which a failure happened.
void ExpectAt(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(EffectsTest, InstallBuildsFourParkedLooseHelmetsPerHelmetPieceWithATemplate) {
    WorldSpaceObjectsPool& pool = Pool();
    // The catalogue has three helmets with loose-helmet templates, a helmet without one
    // and a body piece that names one.
    EXPECT_EQ(pool.HelmetsPool.size(), 3u);
    const struct {
        ArmorName piece;
        const char* objectName;
    } pieces[] = {{ArmorName::HELMET_ADIK, "LooseHelmet_adik"},
                  {ArmorName::HELMET_KNIGHT, "LooseHelmet_knight"},
                  {ArmorName::HELMET_SQUID_GUARD, "LooseHelmet_squid_guard"}};
    std::set<PoolableWorldObject*> all;
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.objectName);
        // Stops the test here if the piece is missing, since at() on the next line would throw.
        ASSERT_EQ(pool.HelmetsPool.count(p.piece), 1u);
        const auto& list = pool.HelmetsPool.at(p.piece);
        EXPECT_EQ(list.size(), 4u);
        for (PoolableWorldObject* h : list) {
            all.insert(h);
            EXPECT_TRUE(h->IsFree);
            EXPECT_EQ(h->Owner().Name(), p.objectName);
            ExpectAt(At(*h), {999, 999}, "parked");
            EXPECT_FALSE(h->Owner().ActiveSelf());
            ASSERT_NE(h->RBody, nullptr);
            EXPECT_EQ(h->RBody->Type(), engine::BodyType::Kinematic);
        }
    }
    // Three pieces with four helmets give twelve distinct pointers. A helmet shared between two
    // lists would make the set smaller even though the list sizes were right.
    EXPECT_EQ(all.size(), 12u);
    EXPECT_EQ(pool.HelmetsPool.count(ArmorName::HELMET_BIKER), 0u);
    EXPECT_EQ(pool.HelmetsPool.count(ArmorName::BODY_KNIGHT), 0u);
    EXPECT_TRUE(pool.UsedHelmets().empty());
}

TEST_F(EffectsTest, KnockedOffAdikHeadbandShowsAsTheGuardHelmetInTheSquidSeasonOutsideDuels) {
    WorldSpaceObjectsPool& pool = Pool();
    EXPECT_EQ(CurrentRemoteState(), RemoteState::Default);  // until the remote config answers
    const struct {
        RemoteState season;
        Mode mode;
        ArmorName asked;
        ArmorName shown;
    } cases[] = {
        {RemoteState::Default, Mode::Campaign, ArmorName::HELMET_ADIK, ArmorName::HELMET_ADIK},
        {RemoteState::Squid, Mode::Campaign, ArmorName::HELMET_ADIK, ArmorName::HELMET_SQUID_GUARD},
        {RemoteState::Squid, Mode::Infinity, ArmorName::HELMET_ADIK, ArmorName::HELMET_SQUID_GUARD},
        {RemoteState::Squid, Mode::PvP, ArmorName::HELMET_ADIK, ArmorName::HELMET_ADIK},
        {RemoteState::Squid, Mode::Campaign, ArmorName::HELMET_KNIGHT, ArmorName::HELMET_KNIGHT},
        {RemoteState::Helloween, Mode::Campaign, ArmorName::HELMET_ADIK, ArmorName::HELMET_ADIK},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(EnumName(k.season)) + " / " + std::string(ModeName(k.mode)) + " / " +
                     std::string(EnumName(k.asked)));
        // Replaces the pool's sources of season and mode, so the case needs no remote config and
        // no mode entered. The captured k refers into cases, which lives until the test body ends.
        pool.SeasonalState = [&] { return k.season; };
        pool.CurrentMode = [&] { return k.mode; };
        PoolableWorldObject* h = pool.GetHelmet(k.asked);
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->IsFree);
        // Looks for the helmet in the list of the piece that should be shown, which tells a
        // swapped helmet from one that merely exists. For the Squid campaign case the headband is
        // asked for and the pointer must be in the guard helmet's list.
        const auto& list = pool.HelmetsPool.at(k.shown);
        EXPECT_NE(std::find(list.begin(), list.end(), h), list.end());
        // Gives the helmet back so that the next case starts with none in use.
        h->Return();
    }
}

TEST_F(EffectsTest, TheHelmetPoolFollowsTheRemoteConfigsSeason) {
    WorldSpaceObjectsPool& pool = Pool();
    // The loop goes through Media::Instance, so one must exist by then. An instance that is
    // already there is kept.
    if (!Media::Instance) scene.CreateObject("Media")->AddComponent<Media>(nullptr)->Start();
    // The mode is pinned to one where the swap applies, because in PvP the headband would show
    // whatever the season. SeasonalState is left alone, as reading it from the remote config is
    // what is tested here.
    pool.CurrentMode = [] { return Mode::Campaign; };
    const struct {
        const char* sets;
        // The two names differ in case alone: "Squid" brings the guard helmet, while "squid" is
        // not taken as that season and leaves the headband.
        ArmorName shown;
    } cases[] = {{"Squid", ArmorName::HELMET_SQUID_GUARD}, {"squid", ArmorName::HELMET_ADIK}};
    for (const auto& k : cases) {
        Media::Instance->RemoteConfig()->SetData(k.sets);
        PoolableWorldObject* h = pool.GetHelmet(ArmorName::HELMET_ADIK);
        ASSERT_NE(h, nullptr) << k.sets;
        const auto& list = pool.HelmetsPool.at(k.shown);
        EXPECT_NE(std::find(list.begin(), list.end(), h), list.end()) << k.sets;
        h->Return();
    }
}

TEST_F(EffectsTest, HelmetPoolGrowsWhenEveryHelmetIsInUseAndReusesReturnedOnes) {
    WorldSpaceObjectsPool& pool = Pool();
    std::set<PoolableWorldObject*> taken;
    // Six requests use up the four helmets made at install and force two more. The set's insert
    // reports false if a pointer comes out a second time.
    for (int i = 0; i < 6; ++i) {
        PoolableWorldObject* h = pool.GetHelmet(ArmorName::HELMET_KNIGHT);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(taken.insert(h).second) << "handed out twice at " << i;
    }
    const auto& list = pool.HelmetsPool.at(ArmorName::HELMET_KNIGHT);
    EXPECT_EQ(list.size(), 6u);
    for (PoolableWorldObject* h : list) EXPECT_FALSE(h->IsFree);
    EXPECT_EQ(list[5]->Owner().Name(), "LooseHelmet_knight");
    EXPECT_EQ(pool.UsedHelmets().size(), 6u);
    // The other pieces did not grow.
    EXPECT_EQ(pool.HelmetsPool.at(ArmorName::HELMET_ADIK).size(), 4u);

    // With five of the six still out, the returned helmet is the one free choice, so the next
    // request must give exactly that pointer and the list must stay at six.
    list[2]->Return();
    EXPECT_EQ(pool.GetHelmet(ArmorName::HELMET_KNIGHT), list[2]);
    EXPECT_EQ(list.size(), 6u);
}

TEST_F(EffectsTest, PieceWithoutALooseHelmetGivesNone) {
    WorldSpaceObjectsPool& pool = Pool();
    // The capture has to exist before the requests, or the message they log would be missed.
    engine::LogCapture log;
    EXPECT_EQ(pool.GetHelmet(ArmorName::HELMET_BIKER), nullptr);
    EXPECT_EQ(pool.GetHelmet(ArmorName::BODY_KNIGHT), nullptr);
    EXPECT_TRUE(log.Contains("HELMET_BIKER has no loose-helmet template"));
    EXPECT_EQ(pool.UsedHelmets().size(), 0u);
}

TEST_F(EffectsTest, LooseHelmetIsThrownSpinningAndComesBackStill) {
    PoolableWorldObject* h = Pool().GetHelmet(ArmorName::HELMET_KNIGHT);
    ASSERT_NE(h, nullptr);
    // The flag mirrors the helmet through a negative x scale, and the second call below shows that
    // false restores it rather than leaving the earlier flip.
    h->SetPosition({2, 3}, true);
    EXPECT_TRUE(h->Owner().ActiveSelf());
    ExpectAt(At(*h), {2, 3}, "placed");
    EXPECT_EQ(h->Owner().GetTransform().localScale, (Vec2{-1, 1}));
    h->SetPosition({2, 3}, false);
    EXPECT_EQ(h->Owner().GetTransform().localScale, (Vec2{1, 1}));

    h->SetVelocity(3, 5);
    EXPECT_EQ(h->RBody->Type(), engine::BodyType::Dynamic);
    EXPECT_NEAR(h->RBody->Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(h->RBody->Velocity().y, 5.0f, 1e-5f);
    // A throw starts from a fixed tilt of -15 degrees, which the spin check further down uses as
    // its starting angle.
    EXPECT_NEAR(h->RBody->Rotation(), -15.0f, 1e-4f);
    const float power = h->RotatePower();
    EXPECT_GE(power, 40.0f);
    EXPECT_LE(power, 99.0f);
    // Equal to its own floor, so the spin is a whole number from 40 to 99.
    EXPECT_EQ(power, std::floor(power));
    // Ten frames of 0.05 s. A spin of 60 would turn the helmet from -15 to -45 degrees, and a
    // speed of 3 carries it from x = 2 to about 3.5, past the 3 checked below.
    Run(0.5, 0.05);
    // Clockwise by the spin every frame, on top of its flight.
    EXPECT_NEAR(h->RBody->Rotation(), -15.0f - power * 0.5f, 0.05f);
    EXPECT_GT(At(*h).x, 3.0f);

    h->Return();
    EXPECT_TRUE(h->IsFree);
    EXPECT_FALSE(h->IsSpinning());
    EXPECT_FALSE(h->Owner().ActiveSelf());
    ExpectAt(At(*h), {999, 999}, "returned");
    EXPECT_EQ(h->RBody->Type(), engine::BodyType::Kinematic);
    EXPECT_NEAR(h->RBody->Velocity().Length(), 0.0f, 1e-6f);
    // Taken after the return and compared exactly four frames later, so a spin still running on a
    // parked helmet would show up.
    const float rotation = h->Owner().GetTransform().Rotation();
    Run(0.2, 0.05);
    EXPECT_EQ(h->Owner().GetTransform().Rotation(), rotation);

    // The spin is drawn anew each throw, over the whole range.
    std::set<float> powers;
    // There are 60 possible values, so 40 draws should give well over ten different ones. A spin
    // drawn once and kept would leave a single entry in the set.
    for (int i = 0; i < 40; ++i) {
        h->SetVelocity(0, 1);
        EXPECT_GE(h->RotatePower(), 40.0f);
        EXPECT_LE(h->RotatePower(), 99.0f);
        powers.insert(h->RotatePower());
    }
    EXPECT_GT(powers.size(), 10u);
}

TEST_F(EffectsTest, LooseHelmetsThatLeaveTheFieldAreBackWithinASecond) {
    WorldSpaceObjectsPool& pool = Pool();
    WorldSpaceObjectsController controller(*ctx);
    controller.Pool = &pool;
    struct Flight {
        const char* what;
        PoolableWorldObject* helmet;
        Vec2 from, velocity;
        // -1 means not seen yet. The loop stores the first frame time at which each event is
        // noticed and then leaves it alone.
        double leftAt = -1, backAt = -1;
    } flights[] = {
        {"falls below the field", nullptr, {0, 0}, {0, 0}},
        {"flies off to the right", nullptr, {60, 0}, {20, 18}},
        {"flies off to the left", nullptr, {-60, 5}, {-15, 10}},
    };
    for (Flight& f : flights) {
        f.helmet = pool.GetHelmet(ArmorName::HELMET_KNIGHT);
        f.helmet->SetPosition(f.from, false);
        f.helmet->SetVelocity(f.velocity.x, f.velocity.y);
    }
    PoolableWorldObject* stays = pool.GetHelmet(ArmorName::HELMET_ADIK);
    stays->SetPosition({10, 2}, false);  // knocked off, lying in the field

    const double dt = 1.0 / 60.0;
    // Five seconds of frames. The sideways flights start five units inside the edge at x = 65 or
    // -65, so at speeds of 20 and 15 they cross it in about a quarter and a third of a second.
    for (int i = 0; i < 5 * 60; ++i) {
        Frame(dt);
        for (Flight& f : flights) {
            const Vec2 p = At(*f.helmet);
            const bool out = p.x > 65 || p.x < -65 || p.y < -40;
            // A returned helmet is parked at (999, 999), which also counts as outside, so the
            // IsFree test keeps parking from being recorded as leaving the field.
            if (f.leftAt < 0 && !f.helmet->IsFree && out) f.leftAt = clock.time;
            if (f.backAt < 0 && f.helmet->IsFree) f.backAt = clock.time;
        }
    }
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.what);
        ASSERT_GT(f.leftAt, 0.0);
        ASSERT_GT(f.backAt, 0.0);
        EXPECT_GT(f.backAt, f.leftAt);              // not before it left
        // A helmet may leave just after a check and wait almost a full second for the next. The
        // extra frame allows for times being sampled once per frame, and 1e-9 for rounding.
        EXPECT_LE(f.backAt - f.leftAt, 1.0 + dt + 1e-9);  // at the next one-second check
        ExpectAt(At(*f.helmet), {999, 999}, "parked");
    }
    EXPECT_FALSE(stays->IsFree);

    // A mode switch takes back whatever is still out.
    PoolableWorldObject* flying = pool.GetHelmet(ArmorName::HELMET_SQUID_GUARD);
    flying->SetPosition({0, 10}, false);
    flying->SetVelocity(1, 1);
    controller.OnModeChanging();
    EXPECT_TRUE(stays->IsFree);
    EXPECT_TRUE(flying->IsFree);
    EXPECT_TRUE(pool.UsedHelmets().empty());
}

TEST_F(EffectsTest, ManagerFindsTheScenesPoolThroughTheInstaller) {
    WorldSpaceObjectsManager& manager = *ctx->WorldSpaceObjectsManager;
    // The pool is set on the installer and not on the manager, so the helmet can come back below
    // only if the manager's controller gets to the pool that way.
    ctx->UIMonoInstaller->WorldSpaceObjectsPool = &Pool();
    PoolableWorldObject* h = Pool().GetHelmet(ArmorName::HELMET_ADIK);
    // Already below the lower edge at -40, and it is never thrown, so no flight is needed: the 1.1
    // seconds that follow are long enough to include a one-second check.
    h->SetPosition({0, -50}, false);
    Run(1.1);
    EXPECT_TRUE(h->IsFree);
    manager.Controller.Dispose();
    h = Pool().GetHelmet(ArmorName::HELMET_ADIK);
    h->SetPosition({0, -50}, false);
    // More than two check intervals, so a check that survived Dispose would have taken the helmet
    // back by now.
    Run(2.1);
    EXPECT_FALSE(h->IsFree);  // no longer checked
}

TEST_F(EffectsTest, HitEffectsAppearOnlyWithHighGraphics) {
    // Both rounds build their own pool after the switch is set, so the counts of 1 and 0 are not
    // mixed with effects left from the round before.
    for (bool high : {true, false}) {
        SCOPED_TRACE(high ? "high graphics" : "low graphics");
        SetHighGraphics(high);
        WorldSpaceObjectsPool& pool = Pool();
        engine::Transform& head = Point({1, 2});
        PoolableParticle* blood = pool.GetBloodParticle(&head, true);
        PoolableParticle* hit = pool.GetHitParticle(&head, true);
        EXPECT_EQ(blood != nullptr, high);
        EXPECT_EQ(hit != nullptr, high);
        EXPECT_EQ(pool.BloodParticles.size(), high ? 1u : 0u);
        EXPECT_EQ(pool.HitParticles.size(), high ? 1u : 0u);
        if (high) {
            EXPECT_EQ(blood->Owner().Name(), "BloodHit");
            EXPECT_EQ(hit->Owner().Name(), "HitSpark");
            ExpectAt(At(*hit), {1, 2}, "hit effect");
        }
        _pool->Owner().Destroy();
        // Must be cleared along with the Destroy, or the next Pool() call would return the
        // destroyed pool. The frame that follows lets the scene free the object before a new one
        // is made.
        _pool = nullptr;
        Frame();
    }
}

TEST_F(EffectsTest, EffectShowsForHideTimeThenParksForHideTimeThenIsFree) {
    WorldSpaceObjectsPool& pool = Pool();
    engine::Transform& target = Point({4, 1});
    PoolableParticle* blood = pool.GetBloodParticle(&target, true);
    ASSERT_NE(blood, nullptr);
    ASSERT_TRUE(blood->HasFollow);
    // The frame counts below depend on this value: at 0.05 s a frame the effect parks on frame 10
    // and is free on frame 20.
    ASSERT_FLOAT_EQ(blood->HideTime, 0.5f);
    EXPECT_FALSE(blood->IsFree);
    EXPECT_TRUE(blood->Owner().ActiveSelf());
    EXPECT_EQ(blood->Owner().GetTransform().localScale, (Vec2{-1, 1}));
    ExpectAt(At(*blood), {4, 1}, "shown");

    // Frames of 0.05 s: HideTime is ten of them.
    for (int frame = 1; frame <= 9; ++frame) {
        // The target moves before the frame runs, so the effect has to catch up within that same
        // frame. On frame 3 both are at x = 4.3.
        target.localPosition = {4.0f + 0.1f * float(frame), 1.0f};
        Frame(0.05);
        ExpectAt(At(*blood), target.Position(), "following");
        EXPECT_TRUE(blood->IsFollowing());
    }
    Frame(0.05);  // HideTime is up
    ExpectAt(At(*blood), {999, 999}, "parked");
    EXPECT_FALSE(blood->IsFollowing());
    EXPECT_FALSE(blood->IsFree);
    EXPECT_TRUE(blood->Owner().ActiveSelf());  // its particles play out
    // Moves the target once more after parking, so an effect that was still attached would be
    // drawn away from (999, 999).
    target.localPosition = {0, 0};
    for (int frame = 11; frame <= 19; ++frame) {
        Frame(0.05);
        ExpectAt(At(*blood), {999, 999}, "stays parked");
        EXPECT_FALSE(blood->IsFree);
    }
    Frame(0.05);  // twice HideTime
    EXPECT_TRUE(blood->IsFree);
    EXPECT_FALSE(blood->Owner().ActiveSelf());

    // Free again: the next hit takes it rather than a new one; a friendly hit is unflipped.
    EXPECT_EQ(pool.GetBloodParticle(&target, false), blood);
    EXPECT_EQ(pool.BloodParticles.size(), 1u);
    EXPECT_EQ(blood->Owner().GetTransform().localScale, (Vec2{1, 1}));
    // While one is busy a second is made.
    PoolableParticle* second = pool.GetBloodParticle(&target, false);
    EXPECT_NE(second, blood);
    EXPECT_EQ(pool.BloodParticles.size(), 2u);
}

TEST_F(EffectsTest, ImpactEffectStaysWhereTheHitWas) {
    engine::Transform& target = Point({-3, 2});
    PoolableParticle* hit = Pool().GetHitParticle(&target, false);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->HasFollow);
    // Moved after the effect was placed, so the effect would show up at (5, 5) if it were tied to
    // the target.
    target.localPosition = {5, 5};
    Frame(0.05);
    ExpectAt(At(*hit), {-3, 2}, "not following");
    EXPECT_FALSE(hit->IsFollowing());
}

TEST_F(EffectsTest, FollowedBodyThatGoesAwayEndsTheFollowing) {
    engine::Transform& target = Point({1, 1});
    PoolableParticle* blood = Pool().GetBloodParticle(&target, true);
    ASSERT_NE(blood, nullptr);
    target.Owner().Destroy();
    Frame(0.05);  // the follow sees it marked and lets go before it is freed
    EXPECT_FALSE(blood->IsFollowing());
    // Twenty more frames, twice a HideTime of 0.5 s, so the effect runs through showing and
    // parking and becomes free although its target is gone.
    Run(1.0, 0.05);
    EXPECT_TRUE(blood->IsFree);
}

TEST_F(EffectsTest, WinnerLabelIsMadeOnceShownAndHidden) {
    WorldSpaceObjectsPool& pool = Pool();
    // No label exists until the first SetWinnerView, so the pointer is null before a winner is
    // shown.
    EXPECT_EQ(pool.WinnerView(), nullptr);
    pool.SetWinnerView({3, 4}, "Victory!");
    WinnerLabelView* view = pool.WinnerView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    ExpectAt(At(*view), {3, 4}, "shown");
    ASSERT_NE(view->Label(), nullptr);
    EXPECT_EQ(view->Label()->text, "Victory!");
    // Hiding switches the object off and parks it without destroying it, which is why the later
    // call can return the same view with a new place and text.
    view->OnHide();
    EXPECT_FALSE(view->Owner().ActiveSelf());
    ExpectAt(At(*view), {999, 999}, "hidden");
    pool.SetWinnerView({-1, 2}, "Again");
    EXPECT_EQ(pool.WinnerView(), view);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    ExpectAt(At(*view), {-1, 2}, "shown again");
    EXPECT_EQ(view->Label()->text, "Again");
}

}  // namespace

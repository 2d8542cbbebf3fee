/*
 * Builds a showcase scene of three rows: fighters in their outfits, fighters in sampled poses, and
 * a bottom row of falls and hit effects. Setup prepares the camera, text and effect pools, then
 * builds the rows, which take bars and markers from those pools. Stage then sets the falls, the
 * flying helmet and the hits going. The first time it simulates ahead, so the opening frame
 * already shows them under way; afterwards ReplayRoutine runs it again at intervals and they play
 * out live. Fighters may be null when a template fails, so the code tests them before use.
 */
#include "game/combat/characters/Gallery.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextDrawable.h"
#include "engine/text/TextSystem.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WorldSpaceObjectsController.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/Icons.h"
#include "game/core/StringExtentions.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"

namespace {

using engine::Vec2;

// The view: 2.17 : 1 at 1560 x 720, about 39 x 18 units, fighters some 135 px tall.
constexpr float kCameraSize = 9.0f;
// Height of the fighters' feet in each row. The view reaches from -9 to 9, so the bottom row's
// captions, 0.62 below the feet at -8.52, still fit.
constexpr float kArmourGround = 3.3f;
constexpr float kPoseGround = -2.4f;
constexpr float kEffectsGround = -7.9f;
constexpr float kPhysicsStep = engine::PhysicsWorld::kDefaultStep;

// The sampled moments of the one-shot clips, as normalized time: each throw held in
// its wind-up, the strike with the weapon raised.
constexpr float kOneHandWindUp = 0.17f;
constexpr float kTwoHandWindUp = 0.22f;
constexpr float kMagicGather = 0.14f;
constexpr float kBowDraw = 0.08f;
constexpr float kStrikeRaised = 0.27f;

// The bottom row's falls: a heavy hit from the right and above lays the first body
// flat; the second, hit level, is shown as its knees give way. Both are simulated
// ahead before the first frame.
constexpr Vec2 kFallenPush{-10.0f, -10.0f};
constexpr Vec2 kFallingPush{-10.0f, -4.0f};
// The first body gets these seconds before the second is pushed, then shares kMidFallAhead with
// it: 3.4 s of falling against 0.4 s.
constexpr float kFallenAhead = 3.0f;
constexpr float kMidFallAhead = 0.4f;  // the second fall and the knocked-off helmet
// Ages the fresh hit effects a little, so the first frame doesn't catch them at the moment of
// their birth.
constexpr float kEffectsAhead = 0.12f;

// Steps the whole physics world at once, without waiting for frames, so anything already dynamic
// moves along too. The step count is rounded to the nearest whole: at a step of 0.02 s, 0.4 s
// would make 20 steps. Without a physics world nothing happens.
void Simulate(engine::Scene& scene, float seconds) {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(&scene);
    if (!world) return;
    const int steps = int(seconds / kPhysicsStep + 0.5f);
    for (int i = 0; i < steps; ++i) world->Step(kPhysicsStep);
}

engine::SpriteRenderer* AddSprite(engine::GameObject& obj, const char* sprite, Vec2 size, Vec2 pivot, int order) {
    auto* s = obj.AddComponent<engine::SpriteRenderer>(sprite, size);
    s->pivot = pivot;
    s->order = order;
    return s;
}

// Holds the state's pose: speed 0, at the sampled moment.
void Freeze(CharacterBase& c, const char* state, float normalizedTime) {
    if (!c.CurrentAnimator) return;
    c.CurrentAnimator->speed = 0.0f;
    c.CurrentAnimator->Play(state, 0.0f, normalizedTime);
}

}  // namespace

// Setup is a separate call because it needs the app, platform and context, which AddComponent
// isn't given here. The object lives in the app's scene, under which the caller finds it through
// the returned pointer.
Gallery* Gallery::Build(engine::App& app, GamePlatform& platform, GlobalContext& game) {
    engine::GameObject* obj = app.GetScene().CreateObject("Gallery");
    auto* g = obj->AddComponent<Gallery>();
    g->Setup(app, platform, game);
    return g;
}

// Defined here, where the types held by _texts and _controller are complete, as their unique_ptrs
// need for deletion.
Gallery::~Gallery() = default;

// The replay routine loops without end and works on this object's members, so it must stop before
// they go.
void Gallery::OnDestroy() { _replay.Cancel(); }

void Gallery::Setup(engine::App& app, GamePlatform& platform, GlobalContext& game) {
    _app = &app;
    _context = &game;
    GlobalContext& ctx = game;
    // World UI shows in the battle states only.
    ctx.StateMachine->SetState(State::CampaignBattle);
    // A text system is made and owned here only if the renderer has none yet; the captions built
    // below need one.
    if (!engine::text::TextSystem::For(app.GetRenderer()))
        _texts = std::make_unique<engine::text::TextSystem>(app.GetRenderer());

    app.MainCamera().orthographicSize = kCameraSize;
    app.MainCamera().position = {0.0f, 0.0f};
    app.SetClearColor({132, 196, 236, 255});

    engine::Scene& scene = app.GetScene();
    // The pools and the controller come before the rows: BuildEffectsRow takes its bars, icon and
    // winner view from the pools, and Stage starts by calling the controller.
    engine::GameObject* pools = scene.CreateObject("GalleryPools", &Owner());
    _objects = pools->AddComponent<WorldSpaceObjectsPool>();
    _objects->Install(ctx);
    _ui = pools->AddComponent<WorldSpaceUIPool>();
    _ui->Install(ctx);
    _controller = std::make_unique<WorldSpaceObjectsController>(ctx);
    _controller->Pool = _objects;

    BuildStage();
    BuildArmourRow();
    BuildPoseRow();
    BuildEffectsRow();
    // Staging comes after the rows, since it works on the fighters, totem and magic effect that
    // BuildEffectsRow stored.
    Stage(true);
    _replay = platform.Routines->Start(ReplayRoutine());
}

void Gallery::BuildStage() {
    engine::Scene& scene = *Owner().GetScene();
    if (!engine::PrefabLibrary::Instantiate(scene, "GalleryStage", {0.0f, 0.0f}, 0.0f, &Owner()))
        engine::Log::Warning("gallery: the stage template could not be built; the backdrop stays plain");
    // Each row stands on a strip of floor; the bottom one is solid for the falls.
    const struct {
        float y;
        const char* sprite;
    } rows[] = {{kArmourGround, "backdrops/floor_stone"}, {kPoseGround, "backdrops/floor_sand"}, {kEffectsGround, "backdrops/floor"}};
    for (const auto& row : rows) {
        // Seven tiles of 6.6 make a strip 46.2 wide, from -23.1 to 23.1, which overlaps the
        // 39-unit view on both sides.
        for (int i = -3; i <= 3; ++i) {
            engine::GameObject* tile = scene.CreateObject("Floor", &Owner());
            tile->GetTransform().localPosition = {float(i) * 6.6f, row.y};
            // With the pivot at 0.8 of the 1.65 height, 0.33 of the strip lies above the row's
            // line, so the feet stand on the floor rather than on its edge.
            AddSprite(*tile, row.sprite, {6.6f, 1.65f}, {0.5f, 0.8f}, -50);
        }
    }
    Caption("Anvil Arc  -  fighters, falls and hit effects", {0.0f, 8.1f}, 0.62f);
    engine::GameObject* ground = scene.CreateObject("Ground", &Owner());
    // The box is 1 high and centred half a unit below the line, so its top lies exactly at
    // kEffectsGround, where the feet are.
    ground->GetTransform().localPosition = {0.0f, kEffectsGround - 0.5f};
    ground->AddComponent<engine::BoxCollider2D>(Vec2{44.0f, 1.0f});
}

// Draws the text twice: a dark shadow at order 70 and the light text over it at 71. The shadow is
// a child of the returned object, so moving that object moves both.
engine::GameObject* Gallery::Caption(const std::string& text, Vec2 at, float size) {
    engine::Scene& scene = *Owner().GetScene();
    engine::GameObject* obj = scene.CreateObject("Caption", &Owner());
    obj->GetTransform().localPosition = at;
    for (int layer = 0; layer < 2; ++layer) {
        engine::GameObject* o = layer == 0 ? scene.CreateObject("Shadow", obj) : obj;
        auto* t = o->AddComponent<engine::text::TextDrawable>();
        t->text = text;
        t->worldSize = size;
        t->style.bold = true;
        t->style.wrap = false;
        t->style.hAlign = engine::text::HAlign::Center;
        t->style.color = layer == 0 ? engine::Color{43, 29, 22, 230} : engine::Color{255, 244, 214, 255};
        t->order = 70 + layer;
        // The offset grows with the text: at size 0.62 the shadow sits 0.062 to the right and
        // 0.062 down.
        if (layer == 0) o->GetTransform().localPosition = Vec2{0.1f, -0.1f} * size;
    }
    return obj;
}

// Places a character with its feet at the given point and its caption 0.62 below. Returns null
// when the template can't be built or carries no CharacterBase; callers then leave out that
// figure's extras.
CharacterBase* Gallery::Fighter(const std::string& templateName, Vec2 at, const std::string& caption) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), templateName, at, 0.0f, &Owner());
    CharacterBase* c = obj ? obj->GetComponent<CharacterBase>() : nullptr;
    if (!c) {
        engine::Log::Error("gallery: '" + templateName + "' is not a character");
        return nullptr;
    }
    // IDs start at 1 and follow the order of building, because the fighter joins _fighters only
    // afterwards. A failed template uses up no ID.
    c->SetIDAndSource(int(_fighters.size()) + 1, templateName == "characters/Player" ? ObjectSource::Player1 : ObjectSource::Enemy);
    _fighters.push_back(c);
    if (!caption.empty()) Caption(caption, {at.x, at.y - 0.62f});
    return c;
}

// Hangs a plain sprite on a named point of the skeleton, as its child, so it follows the hand
// through the pose. The rotation is relative to that point. A missing skeleton or point gives null
// and no sprite.
engine::GameObject* Gallery::Hold(CharacterBase& c, const char* point, const char* sprite, Vec2 size, Vec2 pivot,
                                  float rotation, int order) {
    engine::GameObject* p = c.GetSkeleton() ? c.GetSkeleton()->AttachmentPoint(point) : nullptr;
    if (!p) return nullptr;
    engine::GameObject* obj = Owner().GetScene()->CreateObject(sprite, p);
    obj->GetTransform().localRotation = rotation;
    AddSprite(*obj, sprite, size, pivot, order);
    return obj;
}

void Gallery::BuildArmourRow() {
    const ArmorSetName sets[] = {ArmorSetName::Default, ArmorSetName::Knight, ArmorSetName::Military, ArmorSetName::Pubg,
                                 ArmorSetName::Adik,    ArmorSetName::Biker,  ArmorSetName::Squid,    ArmorSetName::squid_guard};
    // Eleven figures 3.4 apart run from -17 to 17, centred in the view: eight outfits up to 6.8,
    // then the enemies at 10.2, 13.6 and 17.
    float x = -17.0f;
    int i = 0;
    for (ArmorSetName set : sets) {
        CharacterBase* c = Fighter("characters/Player", {x, kArmourGround}, CharacterDress::Label(set));
        if (c && c->Dress) c->Dress->SetAll(set);
        // Each fighter starts the idle clip 0.13 of its length after the one before, so the row
        // doesn't move in step; the fourth, with i at 3, starts at 0.39.
        if (c && c->CurrentAnimator) c->CurrentAnimator->Play("idle", 0.0f, 0.13f * float(i));
        x += 3.4f;
        ++i;
    }
    const struct {
        const char* templateName;
        const char* caption;
        ArmorSetName outfit;
    } enemies[] = {{"characters/EnemyGrunt", "Grunt", ArmorSetName::Military},
                   {"characters/EnemyBrute", "Brute", ArmorSetName::Pubg},
                   {"characters/EnemyBoss", "Boss", ArmorSetName::Knight}};
    for (const auto& e : enemies) {
        CharacterBase* c = Fighter(e.templateName, {x, kArmourGround}, e.caption);
        if (c && c->Dress) {
            // The head is left out, unlike SetAll, so enemies keep the one their template gave
            // them.
            c->Dress->SetBody(e.outfit);
            c->Dress->SetLegs(e.outfit);
            c->Dress->SetBoots(e.outfit);
        }
        if (c && c->CurrentAnimator) c->CurrentAnimator->Play("idle", 0.0f, 0.13f * float(i++));
        x += 3.4f;
    }
}

void Gallery::BuildPoseRow() {
    float x = -16.0f;
    const float dx = 4.0f;
    // Nine poses 4 apart run from -16 to 16. The position moves on even when a fighter couldn't be
    // built, so the others keep their places.
    auto next = [&](const char* caption, ArmorSetName set) {
        CharacterBase* c = Fighter("characters/Player", {x, kPoseGround}, caption);
        if (c && c->Dress) c->Dress->SetAll(set);
        x += dx;
        return c;
    };
    if (CharacterBase* c = next("Idle", ArmorSetName::Default)) c->Play_Idle();
    if (CharacterBase* c = next("One-hand throw", ArmorSetName::Adik)) {
        Freeze(*c, "1H_throw", kOneHandWindUp);
        Hold(*c, "OneHandPoint", "weapons/stone", {0.6f, 0.5f}, {0.5f, 0.5f});
    }
    if (CharacterBase* c = next("Two-hand throw", ArmorSetName::Military)) {
        Freeze(*c, "2H_throw", kTwoHandWindUp);
        Hold(*c, "TwoHandPoint", "weapons/anvil", {1.2f, 0.8f}, {0.5f, 0.0f});
    }
    if (CharacterBase* c = next("Magic throw", ArmorSetName::squid_guard)) {
        Freeze(*c, "magic_blast_throw 1", kMagicGather);
        Hold(*c, "OneHandPoint", "weapons/fireball", {0.9f, 0.9f}, {0.5f, 0.5f});
    }
    if (CharacterBase* c = next("Bow", ArmorSetName::Pubg)) {
        Freeze(*c, "2H_bow_throw", kBowDraw);
        // The bow is a separate object that has to be switched on here, since the pose is played
        // directly by state name. BowObject may be null, as a template can ask for no bow.
        if (c->BowObject) c->BowObject->SetActive(true);
        Hold(*c, "ArrowPoint", "weapons/arrow", {1.5f, 0.22f}, {0.5f, 0.5f});
    }
    if (CharacterBase* c = next("Aiming", ArmorSetName::Biker)) {
        if (c->CurrentAnimator) {
            // The parameters are set before Freeze plays the state, so the aim is already in place
            // when the pose is taken.
            c->CurrentAnimator->SetInteger("Swing", 1);
            c->CurrentAnimator->SetFloat("X", 0.8f);
            c->CurrentAnimator->SetFloat("Y", 35.0f);
        }
        Freeze(*c, "1H_swing", 0.0f);
        // Point first, toward the aim.
        Hold(*c, "OneHandPoint", "weapons/spear", {3.0f, 0.3f}, {0.5f, 0.5f}, 180.0f);
    }
    if (CharacterBase* c = next("Walk", ArmorSetName::Knight)) {
        c->Play_walk_1H_MELEE();
        // Not frozen, unlike the throws: the walk goes on in place from a quarter of the way
        // through its clip.
        if (c->CurrentAnimator) c->CurrentAnimator->Play("walk_1H_MELEE", 0.0f, 0.25f);
        Hold(*c, "OneHandPoint", "melee/club", {1.2f, 0.42f}, {0.18f, 0.5f});
    }
    if (CharacterBase* c = next("Shielded walk", ArmorSetName::Squid)) {
        c->Play_walk_shielded();
        if (c->CurrentAnimator) c->CurrentAnimator->Play("walk_shielded", 0.0f, 0.6f);
        Hold(*c, "OneHandPoint", "melee/sword", {1.6f, 0.4f}, {0.17f, 0.5f});
        // The shield is first made under the gallery; SetShield then hangs it on the far fist,
        // with its grip there, which Hold wouldn't do.
        engine::GameObject* shield = Owner().GetScene()->CreateObject("Shield", &Owner());
        AddSprite(*shield, "shields/wooden", {1.0f, 1.0f}, {0.5f, 0.5f}, 13);
        c->SetShield(&shield->GetTransform());
        _shielded = c;
    }
    if (CharacterBase* c = next("Melee strike", ArmorSetName::Military)) {
        Freeze(*c, "attack_1H_MELEE", kStrikeRaised);
        Hold(*c, "OneHandPoint", "melee/axe", {1.34f, 0.9f}, {0.2f, 0.5f});
    }
}

void Gallery::BuildEffectsRow() {
    engine::Scene& scene = *Owner().GetScene();
    _fallenAt = {-14.6f, kEffectsGround};
    _fallingAt = {-10.6f, kEffectsGround};
    // These two get no caption of their own, because the push to the left carries them away from
    // where they start. Their captions stand where the bodies are shown: at -16 for a start at
    // -14.6, and at -11 for one at -10.6.
    _fallen = Fighter("characters/Player", _fallenAt, "");
    Caption("Fallen", {-16.0f, kEffectsGround - 0.62f});
    _falling = Fighter("characters/Player", _fallingAt, "");
    Caption("Falling", {-11.0f, kEffectsGround - 0.62f});
    if (_fallen && _fallen->Dress) _fallen->Dress->SetAll(ArmorSetName::Biker);
    if (_falling && _falling->Dress) _falling->Dress->SetAll(ArmorSetName::Adik);

    _helmetless = Fighter("characters/Player", {-6.6f, kEffectsGround}, "Helmet knocked off");
    if (_helmetless && _helmetless->Dress) _helmetless->Dress->SetAll(ArmorSetName::Knight);

    _target = Fighter("characters/EnemyGrunt", {-1.6f, kEffectsGround}, "Enemy: bar, sniper, blood");
    if (_target) {
        if (EnemyHealthBar* bar = _ui->GetEnemyBar()) {
            // The bar and icon are given a position, not a transform to follow, which suits a
            // target that stays in place. Without the skeleton's point they fall back to the first
            // fighter's spot.
            bar->SetPosition(_target->HealthBarPoint ? _target->HealthBarPoint->Position() : _fallenAt);
            bar->SetValue(0.55f);
        }
        if (StaticTooltipView* icon = _ui->GetSniperIcon())
            icon->SetPosition(_target->SniperIconPoint ? _target->SniperIconPoint->Position() : _fallenAt);
    }

    if (CharacterBase* c = Fighter("characters/Player", {3.4f, kEffectsGround}, "Power bar, magic dome")) {
        if (c->Dress) c->Dress->SetAll(ArmorSetName::Pubg);
        if (c->CurrentAnimator) {
            c->CurrentAnimator->SetInteger("Swing", 1);
            c->CurrentAnimator->SetFloat("X", 0.7f);
            c->CurrentAnimator->SetFloat("Y", 20.0f);
        }
        Freeze(*c, "1H_swing", 0.0f);
        Hold(*c, "OneHandPoint", "weapons/vase", {0.7f, 1.0f}, {0.5f, 0.5f});
        if (PlayerPowerBar* bar = _ui->GetPlayerBar()) {
            bar->SetPosition(c->HealthBarPoint ? c->HealthBarPoint->Position() : Vec2{});
            bar->SetValue(0.7f);
        }
        engine::GameObject* dome = scene.CreateObject("MagicDome", &c->Owner());
        // Hung on the fighter's own object rather than a bone, so the pose doesn't turn it. The
        // low pivot puts its foot near the ground, and order 30 draws it in front; the berserk
        // aura below uses -5 to stay behind.
        AddSprite(*dome, "effects/magic_dome", {4.4f, 3.72f}, {0.5f, 0.059f}, 30);
    }

    if (CharacterBase* c = Fighter("characters/Player", {8.6f, kEffectsGround}, "Berserk")) {
        if (c->Dress) c->Dress->SetAll(ArmorSetName::squid_guard);
        engine::GameObject* behind = scene.CreateObject("BerserkAura", &c->Owner());
        AddSprite(*behind, "effects/berserk_aura", {3.0f, 4.8f}, {0.5f, 0.054f}, -5);
    }

    _totem = engine::PrefabLibrary::Instantiate(scene, "spells/HealingTotem", {12.6f, kEffectsGround}, 0.0f, &Owner());
    if (_totem) {
        if (auto* s = _totem->GetComponent<engine::SpriteRenderer>()) {
            s->size = {1.0f, 2.0f};
            s->pivot = {0.5f, 0.02f};
        }
        // Fire looks this child up by name to place the magic hit, so both names must stay the
        // same.
        scene.CreateObject("HitPoint", _totem)->GetTransform().localPosition = {0.0f, 0.85f};
    }
    // A single effect made once and set up with the context. It waits at the pool position until
    // Fire moves it to the totem, and is used again at each replay.
    if (engine::GameObject* magic = engine::PrefabLibrary::Instantiate(scene, "effects/MagicHit", WorldSpaceObjectsPool::POOL_POSITION, 0.0f, &Owner())) {
        _magic = magic->GetComponent<PoolableParticle>();
        if (_magic) _magic->Init(*_context);
    }
    Caption("Healing totem", {12.6f, kEffectsGround - 0.62f});

    if (CharacterBase* c = Fighter("characters/Player", {16.6f, kEffectsGround}, "Winner")) {
        if (c->Dress) c->Dress->SetAll(ArmorSetName::Squid);
        if (c->SniperIconPoint) {
            // An empty word falls back to "WINNER", so the banner isn't blank.
            std::string text = _context->LM->Word(81);
            // Over the winner's face, as a duel shows it.
            _objects->SetWinnerView(c->SniperIconPoint->Position() + Vec2{0.0f, 0.75f}, text.empty() ? "WINNER" : text);
        }
    }
}

// Starts the bottom row's action afresh, both for the opening picture and for each replay. With
// simulateAhead the falls and effects are advanced before the first frame; without it they begin
// at their start and play live.
void Gallery::Stage(bool simulateAhead) {
    engine::Scene& scene = *Owner().GetScene();
    _controller->OnModeChanging();  // every helmet back
    if (_fallen) {
        // The order matters: Ressurection stands the body at its start and clears the speed left
        // from the last fall, ExecuteDestroy makes it solid, and the push comes last, or the
        // revival would wipe it out.
        _fallen->Ressurection(_fallenAt);
        _fallen->ExecuteDestroy();
        _fallen->SetVelocityOnDestroy(kFallenPush);
        // Runs before the second fighter is pushed, so that one gains no time here and can be
        // shown halfway down.
        if (simulateAhead) Simulate(scene, kFallenAhead);
    }
    if (_falling) {
        _falling->Ressurection(_fallingAt);
        _falling->ExecuteDestroy();
        _falling->SetVelocityOnDestroy(kFallingPush);
    }
    if (_helmetless) {
        // Puts the bare default head on, so the helmet seems to have left it. The pooled helmet
        // then starts at the same point and flies up and to the left.
        _helmetless->SetHelmet(std::nullopt);
        if (PoolableWorldObject* helmet = _objects->GetHelmet(ArmorName::HELMET_KNIGHT)) {
            helmet->SetPosition(_helmetless->HelmetPoint ? _helmetless->HelmetPoint->Position() : Vec2{}, false);
            helmet->SetVelocity(-2.6f, 6.0f);
        }
    }
    if (simulateAhead) Simulate(scene, kMidFallAhead);
    // After the simulation, so the hits appear fresh in the opening picture instead of missing the
    // seconds already run.
    Fire();
    if (simulateAhead) {
        // Physics steps don't cover the effects and floating texts, so these are moved on
        // separately.
        engine::Renderer::Update(scene, kEffectsAhead);
        _ui->OnTick(0.3f);
    }
}

// Sets off the hits on the helmetless fighter, the enemy and the totem. Each is skipped if its
// figure or point is missing. The numbers are fixed text for show, not damage worked out from a
// hit.
void Gallery::Fire() {
    if (_helmetless && _helmetless->HelmetPoint) {
        _objects->GetHitParticle(_helmetless->HelmetPoint, false);
        _ui->GetTooltip(_helmetless->HelmetPoint->Position() + Vec2{1.2f, 0.9f},
                        StringExtentions::GetCurrencyTextSprite(Icons::Headshot, 125) + "24");
    }
    if (_target && _target->BodyPoint) {
        _objects->GetBloodParticle(_target->BodyPoint, true);
        _ui->GetTooltip(_target->BodyPoint->Position() + Vec2{-2.0f, 0.5f},
                        StringExtentions::GetCurrencyTextSprite(Icons::Hp, 125) + "12");
    }
    if (_magic && _totem)
        if (engine::GameObject* point = _totem->Find("HitPoint")) _magic->SetPosition(&point->GetTransform(), false);
}

// Waits before the first replay, so the picture staged by Setup is seen first. The loop has no end
// of its own; OnDestroy cancels it.
engine::Routine Gallery::ReplayRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(REPLAY_SECONDS);
        Stage(false);
    }
}

#pragma once
// The character gallery (`anvilarc --scene gallery`, in a window or headless with
// --screenshot): everything this part of the game draws, laid out on a backdrop in
// three rows so artists and designers can check it at a glance.
//   top:    every armour set on a fighter, and the three enemy heads;
//   middle: each animation state with its weapon, sampled mid-pose;
//   bottom: a ragdoll in mid-fall and one at rest, a helmet knocked off and tumbling,
//           blood, impact and magic hits, damage numbers, bars, the sniper icon, the
//           magic dome, the berserk aura, the healing totem and the winner label.
// The first frame already shows the sampled moment (the falls are simulated ahead at
// build time); from then on the bottom row replays every few seconds.
//
// It runs on the game's context, which enters no mode for it; the UI state is a
// battle's, so its world UI is shown.
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class GameObject;
namespace text { class TextSystem; }
}  // namespace engine
struct GamePlatform;
class CharacterBase;
class GlobalContext;
class PoolableParticle;
class WorldSpaceObjectsPool;
class WorldSpaceObjectsController;
class WorldSpaceUIPool;

class Gallery : public engine::Component {
public:
    // Seconds between two replays of the bottom row.
    static constexpr double REPLAY_SECONDS = 4.0;

    // Builds the gallery scene on the game's started context.
    static Gallery* Build(engine::App& app, GamePlatform& platform, GlobalContext& game);

    ~Gallery() override;
    void OnDestroy() override;

    // The fighters of the three rows, in order (for tools and tests).
    const std::vector<CharacterBase*>& Fighters() const { return _fighters; }
    WorldSpaceObjectsPool* ObjectsPool() const { return _objects; }
    WorldSpaceUIPool* UIPool() const { return _ui; }

private:
    void Setup(engine::App& app, GamePlatform& platform, GlobalContext& game);
    void BuildStage();
    void BuildArmourRow();
    void BuildPoseRow();
    void BuildEffectsRow();
    // The bottom row's moment: falls started and simulated ahead, effects fired.
    void Stage(bool simulateAhead);
    void Fire();
    engine::Routine ReplayRoutine();

    CharacterBase* Fighter(const std::string& templateName, engine::Vec2 at, const std::string& caption);
    engine::GameObject* Caption(const std::string& text, engine::Vec2 at, float size = 0.36f);
    engine::GameObject* Hold(CharacterBase& c, const char* point, const char* sprite, engine::Vec2 size,
                             engine::Vec2 pivot, float rotation = 0.0f, int order = 12);

    engine::App* _app = nullptr;
    GlobalContext* _context = nullptr;
    std::unique_ptr<engine::text::TextSystem> _texts;
    std::unique_ptr<WorldSpaceObjectsController> _controller;
    WorldSpaceObjectsPool* _objects = nullptr;
    WorldSpaceUIPool* _ui = nullptr;
    std::vector<CharacterBase*> _fighters;

    // The bottom row's actors.
    CharacterBase* _falling = nullptr;
    CharacterBase* _fallen = nullptr;
    CharacterBase* _helmetless = nullptr;
    CharacterBase* _target = nullptr;
    CharacterBase* _shielded = nullptr;
    engine::GameObject* _totem = nullptr;
    PoolableParticle* _magic = nullptr;
    engine::Vec2 _fallingAt, _fallenAt;
    engine::RoutineHandle _replay;
};

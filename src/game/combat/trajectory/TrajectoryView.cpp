/*
 * Turns the model's force and velocity into the points of a throw preview. Two paths keep it
 * current: the model's events rebuild the points, while the tick moves the object to the hand and
 * empties the line when nothing may show. ShowsNothing guards both paths. The events are
 * subscribed once model and controller are set; the tick needs the separate call with the context.
 */
#include "game/combat/trajectory/TrajectoryView.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

void TrajectoryView::OnAttach() {
    if (!LineVisual) LineVisual = Owner().GetComponent<engine::LineRenderer>();
}

void TrajectoryView::OnInitialized() {
    _model = dynamic_cast<TrajectoryModel*>(_aModel);
    _controller = dynamic_cast<TrajectoryController*>(_aController);
    if (!LineVisual) LineVisual = Owner().GetComponent<engine::LineRenderer>();
    // A line is added only when the object has none, so LineVisual can be used below without a
    // check.
    if (!LineVisual) LineVisual = Owner().AddComponent<engine::LineRenderer>();
    LineVisual->dotted = true;
    LineVisual->worldSpace = true;
    if (!_model) return;
    _velocity = _model->OnVelocityChanged.Subscribe([this] { OnRedrawLine(); });
    _force = _model->OnForceChanged.Subscribe([this] { OnRedrawLine(); });
}

void TrajectoryView::Initialize(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    // A repeated activation keeps the running subscription, so the view does not tick twice a
    // frame.
    if (_tick.Active()) return;
    _tick = globalContext.TimeService->OnTick.Subscribe([this](float dt) { Tick(dt); });
}

// The tick subscription stays active here, unlike in Dispose; a later tick stops at the null model
// in ShowsNothing.
void TrajectoryView::Detach() {
    _velocity.Reset();
    _force.Reset();
    _model = nullptr;
    _controller = nullptr;
    ClearLine();
}

void TrajectoryView::Dispose() {
    Detach();
    _tick.Reset();
}

void TrajectoryView::OnRedrawLine() { RenderArc(); }

bool TrajectoryView::ShowsNothing() const {
    // The model test must stay first, since the checks after it read through the pointer.
    if (!_model || _model->Force() == 0.0f) return true;
    const PlayerModel* player = _model->CurrentPlayerModel;
    return !player || !player->CurrentObject() || !_model->IsAvailable;
}

engine::Vec2 TrajectoryView::Gravity() const {
    if (const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(Owner().GetScene())) return world->Gravity();
    return engine::PhysicsWorld::kDefaultGravity;
}

void TrajectoryView::ClearLine() {
    if (LineVisual) LineVisual->points.clear();
}

std::vector<engine::Vec2> TrajectoryView::ArcPoints(engine::Vec2 origin, engine::Vec2 velocity, engine::Vec2 gravity,
                                                    int count, float timeStep) {
    std::vector<engine::Vec2> points;
    // A negative count cast straight to size_t would ask for a huge reserve; here it gives an
    // empty list.
    points.reserve(static_cast<size_t>(count > 0 ? count : 0));
    // Point 0 is the origin itself. With 16 points at 0.15 s the last one lies 15 * 0.15 = 2.25 s
    // into the flight.
    for (int i = 0; i < count; ++i)
        points.push_back(engine::PhysicsWorld::BallisticPoint(origin, velocity, static_cast<float>(i) * timeStep, gravity));
    return points;
}

void TrajectoryView::RenderArc() {
    // Drawing only where the arc may show keeps the preview hidden outside the tutorial
    // whatever order the frame's ticks run in.
    if (!LineVisual) return;
    if (ShowsNothing()) return ClearLine();
    engine::Vec2 velocity = _model->Velocity();
    // Player two throws the mirror image of the model's velocity.
    if (_model->InvertedAxisX) velocity.x = -velocity.x;
    LineVisual->SetPoints(ArcPoints(Owner().GetTransform().Position(), velocity, Gravity(), _resolution + 1, TimeStep));
}

void TrajectoryView::Tick(float) {
    if (ShowsNothing()) return ClearLine();  // also after Detach()
    const CharacterBase* view = _model->CurrentPlayerView;
    // Only the origin for the next redraw moves here; the points are not rebuilt until the force
    // or velocity is written.
    if (view && view->TwoHandPoint) Owner().GetTransform().SetPosition(view->TwoHandPoint->Position());
}

namespace {

bool MakeTrajectoryView(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "TrajectoryView");
    auto* view = obj.AddComponent<TrajectoryView>();
    // A resolution of 0 is accepted and yields a single point. The step must be above 0, or every
    // point would fall on the origin.
    f.Opt("resolution", view->_resolution, engine::AtLeast(0));
    f.Opt("step", view->TimeStep, engine::Above(0));
    return f.Ok();
}

}  // namespace

void RegisterTrajectoryViewComponent() { engine::PrefabLibrary::RegisterComponent("TrajectoryView", MakeTrajectoryView); }

#include "game/ui/states/CameraGlide.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/ui/StateMachine.h"

#include <algorithm>

namespace {

constexpr float kGlideSpeed = 2.0f;      // progress per game second: a glide takes 0.5 s
constexpr float kArrivedDistance = 0.01f;

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

int ScreenAspectQuotient(const GlobalContext& globalContext) {
    const engine::Camera& camera = *globalContext.MainCamera;
    if (camera.ViewportHeight() <= 0) return 0;
    return camera.ViewportWidth() / camera.ViewportHeight();
}

CameraGlide::CameraGlide(GlobalContext& globalContext, StateMachine& machine, State ownState, GlidePlaces places)
    : _globalContext(globalContext),
      _machine(machine),
      _ownState(ownState),
      _places(places) {}

CameraGlide::~CameraGlide() = default;

void CameraGlide::Start() {
    _progress = 0.0f;
    if (_running) return;  // one subscription, whatever the number of starts
    _tick = _globalContext.TimeService->OnTick.Subscribe([this](float deltaTime) { Tick(deltaTime); });
    _running = true;
}

void CameraGlide::Stop() {
    if (!_running) return;
    _running = false;
    _tick.Reset();
}

void CameraGlide::JumpToDefault() {
    Stop();
    Place(_places.CameraDefault, _places.BackdropDefault);
}

void CameraGlide::Tick(float deltaTime) {
    if (!_running) return;
    _progress += kGlideSpeed * deltaTime;
    const float t = std::clamp(_progress, 0.0f, 1.0f);
    const bool towardsState = _machine.CurrentState == _ownState;
    const Vector3& cameraFrom = towardsState ? _places.CameraDefault : _places.CameraInState;
    const Vector3& cameraTo = towardsState ? _places.CameraInState : _places.CameraDefault;
    const Vector3& backdropFrom = towardsState ? _places.BackdropDefault : _places.BackdropInState;
    const Vector3& backdropTo = towardsState ? _places.BackdropInState : _places.BackdropDefault;

    Vector3 camera = Lerp(cameraFrom, cameraTo, t);
    Vector3 backdrop = Lerp(backdropFrom, backdropTo, t);
    const engine::Vec2 left = cameraTo.XY() - camera.XY();
    const bool arrived = t >= 1.0f || left.Length() < kArrivedDistance;
    if (arrived) {
        // Stopping a hair short would leave the camera that far off for good.
        camera = cameraTo;
        backdrop = backdropTo;
    }
    Place(camera, backdrop);
    if (arrived) Stop();
}

// z only orders depth and the engine is 2D, so x and y are what moves. A scene
// without a backdrop (the sample screens) moves the camera alone.
void CameraGlide::Place(const Vector3& camera, const Vector3& backdrop) {
    _globalContext.MainCamera->position = camera.XY();
    if (BackgroundController* back = _globalContext.UIMonoInstaller->BackgroundController)
        back->Owner().GetTransform().SetPosition(backdrop.XY());
}

/*
 * Drives the trajectory model from the fighter's touch. Each tick goes through BeginAimFrame,
 * which handles the weapon check, the press and the hold, and only if that succeeds are force and
 * angle written to the model. The model's change events then lead back to OnChangeVelocity, which
 * keeps the velocity in step with both. The controller shares IsMousePressed with
 * PlayerController: it is set here on a press, and PlayerController acts on the release only while
 * it is set.
 */
#include "game/combat/input/TrajectoryController.h"

#include "engine/animation/Animator.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/AnimationService.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/ui/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace {
// Limits from the tuning data; a swapped pair must not make the clamp undefined.
float ClampAngle(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

TrajectoryController::TrajectoryController(TrajectoryModel& model, GlobalContext& globalContext)
    : _model(&model), _globalContext(globalContext) {
    // The mode is read once, so a controller keeps the tutorial tick or the ordinary one for its
    // whole life.
    const bool tutorial = BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::Tutorial;
    _tick = _globalContext.TimeService->OnTick.Subscribe([this, tutorial](float dt) {
        if (tutorial) OnTickTutorial(dt);
        else Tick(dt);
    });
    _force = _model->OnForceChanged.Subscribe([this] { OnChangeVelocity(); });
    _angle = _model->OnAngleChanged.Subscribe([this] { OnChangeVelocity(); });
}

void TrajectoryController::AddView(IView* view) {
    Controller::AddView(view);
    if (auto* trajectoryView = dynamic_cast<TrajectoryView*>(view)) _view = engine::Handle<TrajectoryView>(trajectoryView);
}

TrajectoryView* TrajectoryController::View() const { return _view.Get(); }

void TrajectoryController::Dispose() {
    _tick.Reset();
    _force.Reset();
    _angle.Reset();
}

void TrajectoryController::ResetInput() {
    // With the flag down, PlayerController::Tick ignores the release that follows, so a cancelled
    // aim does not throw.
    if (PlayerModel* player = _model->CurrentPlayerModel) player->IsMousePressed = false;
    _model->Reset();
}

void TrajectoryController::OnChangeVelocity() {
    _model->Velocity(engine::Rotate({1.0f, 0.0f}, _model->Angle()) * _model->Force());
}

float TrajectoryController::CalculateForceAddPerTick(float deltaTime, bool) const {
    const PlayerModel* player = _model->CurrentPlayerModel;
    const ThrowObjectBase* held = player ? player->CurrentObject() : nullptr;
    if (!held) return 0.0f;
    // A weapon without an inventory record charges as a fresh one would.
    int level = 1;
    if (held->Data)
        if (const ThrowObjectModel* record = _globalContext.InventoryManager->Model.GetWeapon(held->Data->Name))
            level = record->Level;
    // With both multipliers at 1, a level 1 weapon of weight 1 gains ForceMax in 0.36 s (0.01 +
    // 0.35), and one of weight 3 in 0.66 s (0.01 + 0.65).
    const float weight = held->Weight <= 1.0f ? 0.35f : 0.35f + (held->Weight - 1.0f) * 0.15f;
    const float berserk = player->BerserkSpellMultiplier == 0.0f ? 1.0f : player->BerserkSpellMultiplier;
    const float acceleration = _globalContext.PlayerConfig->FORCE_ACCELERATION_MULTIPLIER;
    return _model->ForceMax / (static_cast<float>(level) * 0.01f + weight) * acceleration * deltaTime * berserk;
}

bool TrajectoryController::BeginAimFrame(engine::Vec2& position) {
    PlayerModel* player = _model->CurrentPlayerModel;
    if (!player || !player->CurrentObject()) {
        // The block lasts until a press is read with a weapon in hand, so a hold left over from an
        // earlier aim does not charge the next weapon. The press flag is not read here: a finger
        // put down while the hand is empty starts its aim when a weapon arrives, if it is still
        // down.
        _isBlocked = true;
        return false;
    }
    InputManagerAdapter* input = _globalContext.InputManagerAdapter;
    const ObjectSource source = player->SourceType;
    if (input->IsMouseZeroKeyDown(source)) {
        _isBlocked = false;
        const engine::Vec2 press = input->GetPlayerOneMousePosition(source);
        // Both references come from the same press: the x decides whether force charges, the whole
        // point is the origin of the drag.
        _XLimit = press.x;
        _lastMousePos = press;
        const ThrowObjectBase* held = player->CurrentObject();
        if (_model->CurrentPlayerView && _model->CurrentPlayerView->CurrentAnimator && held->Data)
            _model->CurrentPlayerView->CurrentAnimator->SetInteger("Swing",
                                                                   AnimationService::GetAnimationType(held->Data->Type));
        player->IsMousePressed = true;
    } else if (_isBlocked) {
        return false;
    }
    // A failed hold query skips the frame without blocking, so the aim can go on from the same
    // press point once the query succeeds again.
    if (!input->IsMouseZeroKey(source)) return false;
    position = input->GetPlayerOneMousePosition(source);
    return true;
}

void TrajectoryController::ApplyDragAngle(engine::Vec2 position) {
    const engine::Vec2 drag = position - _lastMousePos;
    // The unsigned angle between the drag and the horizontal axis on the drag's side.
    const engine::Vec2 axis{drag.x >= 0.0f ? 1.0f : -1.0f, 0.0f};
    const float denominator = std::sqrt(engine::Vec2::Dot(drag, drag) * engine::Vec2::Dot(axis, axis));
    float unsignedAngle = 0.0f;
    // A finger that has not moved gives a zero drag; the angle then stays 0 and nothing is divided
    // by zero. The clamp on the cosine keeps rounding from pushing it outside the range acos
    // accepts.
    if (denominator >= 1e-15f)
        unsignedAngle = std::acos(std::clamp(engine::Vec2::Dot(drag, axis) / denominator, -1.0f, 1.0f)) * engine::kRadToDeg;
    // A drag of (-100, -50) gives a cosine of about 0.894 and so 26.6 degrees, positive because it
    // points down. The limits apply to this signed value, and the model receives it negated.
    float angle = drag.y < 0.0f ? unsignedAngle : drag.y > 0.0f ? -unsignedAngle : 0.0f;
    angle = ClampAngle(angle, _model->AngleMin, _model->AngleMax);
    _model->Angle(-angle);
}

void TrajectoryController::Tick(float deltaTime) {
    const State state = _globalContext.StateMachine->CurrentState;
    if (state == State::CampaignMap) return;
    const BattleQueries& queries = BattleQueriesOf(_globalContext);
    if ((state == State::TwoPlayersBattle && !queries.TwoPlayersBattleStarted()) ||
        (state == State::PvPBattle && !queries.PvPBattleStarted())) {
        // Repeated on every tick until the countdown is over, so no force builds up beforehand.
        ResetInput();
        return;
    }
    engine::Vec2 position;
    if (!BeginAimFrame(position)) return;
    const bool pulling = _model->InvertedAxisX ? position.x > _XLimit : position.x < _XLimit;
    // Only the force depends on the pull side; the angle follows the drag on either side of the
    // press point.
    if (pulling) _model->AddForce(CalculateForceAddPerTick(deltaTime));
    ApplyDragAngle(position);
}

void TrajectoryController::OnTickTutorial(float deltaTime) {
    engine::Vec2 position;
    if (!BeginAimFrame(position)) return;
    if (position.x < _XLimit) _model->AddForce(CalculateForceAddPerTick(deltaTime));
    // Without a current step the optional compares unequal, so the angle follows the drag. The
    // fixed angle is clamped and negated just as in ApplyDragAngle.
    if (BattleQueriesOf(_globalContext).TutorialStepNow() == TutorialStep::SwingOnly) {
        _model->Angle(-ClampAngle(TUTORIAL_SWING_ANGLE, _model->AngleMin, _model->AngleMax));
    } else {
        ApplyDragAngle(position);
    }
}

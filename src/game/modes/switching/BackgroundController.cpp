/*
 * Keeps the backdrop in step with the settings and the UI: its tint, picture and scale, and the
 * shine and shadow of the main menu. Install() finds the scene objects, subscribes to the state
 * and colour events, works out the base scale from the screen's shape and applies the colour; from
 * then on the two handlers react to changes. Both read _globalContext, so Install() has to come
 * first.
 */
#include "game/modes/switching/BackgroundController.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

Vector3 Scaled(const Vector3& v, float k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

BackgroundController::~BackgroundController() = default;

float BackgroundController::ScreenAspect() const {
    const engine::Camera& camera = *_globalContext->MainCamera;
    // A viewport without a size has no usable aspect, so the screen counts as square.
    if (camera.ViewportWidth() <= 0 || camera.ViewportHeight() <= 0) return 1.0f;
    return camera.Aspect();
}

// References that are already set are kept; only empty ones are looked up. The search covers the
// parent's objects, or the whole scene when the backdrop has no parent. Shine has to be found
// before ShineSR, which is taken from it.
void BackgroundController::FindNamedObjects() {
    auto sibling = [this](const std::string& name) -> engine::GameObject* {
        if (name.empty()) return nullptr;
        engine::GameObject* parent = Owner().Parent();
        engine::GameObject* found = parent ? parent->Find(name) : Owner().GetScene()->Find(name);
        if (!found) engine::Log::Warning("BackgroundController: no object '" + name + "' beside the backdrop");
        return found;
    };
    if (!BackSR) BackSR = Owner().GetComponent<engine::SpriteRenderer>();
    if (!Shine) Shine = sibling(ShineName);
    if (!ShineSR && Shine) ShineSR = Shine->GetComponent<engine::SpriteRenderer>();
    if (!Shadow) Shadow = sibling(ShadowName);
}

void BackgroundController::Install(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    FindNamedObjects();
    // The callbacks capture `this`, so these subscriptions must not outlive the controller.
    _stateChanged = globalContext.StateMachine->OnStateChanged.Subscribe([this] { OnStateChanged(); });
    _colorChanged = globalContext.GlobalDataManager->SettingsModel.OnBackgroundColorChanged.Subscribe(
        [this] { OnBackgroundColorChanged(); });

    const float aspect = ScreenAspect();
    const float base = aspect < NARROW_SCREEN_ASPECT ? NARROW_SCREEN_SCALE : 1.0f;
    _baseScale = {base, base, base};
    // The wider the screen, the lower the shadow: aspect 0.5 puts it at y = -1.83, aspect 1 at
    // -2.33. The aspect is read once, at install.
    if (Shadow) Shadow->GetTransform().SetPosition({-0.3f, -1.33f - aspect});
    // The event reports only changes, so the colour already stored in the settings is applied by
    // hand.
    OnBackgroundColorChanged();
}

void BackgroundController::OnBackgroundColorChanged() {
    const int colorIndex = _globalContext->GlobalDataManager->SettingsModel.BackgroundColor();
    const auto& colors = _globalContext->ScenesConfig->BackgroundColorByName;
    auto it = colors.find(static_cast<BackgroundColor>(colorIndex));
    if (it == colors.end()) {
        engine::Log::Warning("BackgroundController: no background colour " + std::to_string(colorIndex) +
                             " in ScenesConfig; the backdrop keeps its colour");
        return;
    }
    const engine::Color color = it->second.Color;
    if (BackSR) BackSR->tint = color;
    if (ShineSR) {
        // The shine takes the backdrop's colour but keeps its own opacity, turned from a fraction
        // into a byte: 0.5 would give 127.5, rounded to 128.
        const auto alpha = static_cast<uint8_t>(std::lround(SHINE_ALPHA * 255.0f));
        ShineSR->tint = {color.r, color.g, color.b, alpha};
    }
}

void BackgroundController::SetRandomBack() {
    if (!BackSR || BackSprites.empty()) return;
    // Both ends of the range are included, hence size() - 1: three pictures draw 0, 1 or 2. The
    // check for an empty list above keeps that subtraction from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, BackSprites.size() - 1);
    BackSR->sprite = BackSprites[pick(GameRandom(RandomConcern::Backdrops).Engine())];
}

void BackgroundController::OnStateChanged() {
    const Mode mode = _globalContext->ScenesManager->CurrentMode;
    const State state = _globalContext->StateMachine->CurrentState;
    engine::GameObject& backdrop = BackSR ? BackSR->Owner() : Owner();
    // The campaign map covers the whole screen: a picture under it would only cost.
    if (mode != Mode::None) backdrop.SetActive(state != State::CampaignMap);

    const bool onMainMenu = state == State::MainMenu;
    if (Shine) Shine->SetActive(onMainMenu);
    if (Shadow) Shadow->SetActive(onMainMenu);

    // The map's camera is the main menu's (the inventory opened over the map shows the field).
    const bool menuCamera = mode == Mode::MainMenu || mode == Mode::CampaignMap;
    // Worked out from _baseScale each time and not from the current scale, so repeated state
    // changes do not add up.
    const Vector3 scale = menuCamera ? _baseScale : Scaled(_baseScale, OUTSIDE_MAIN_MENU_SCALE);
    backdrop.GetTransform().localScale = scale.XY();
}

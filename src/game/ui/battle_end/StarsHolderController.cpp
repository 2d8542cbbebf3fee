/*
 * Shows earned stars either at once or through a routine that scales them up in turn. Both ways
 * start from ResetAll, so a running landing is cancelled before the stars change. The landed count
 * then follows the stars that have finished.
 */
#include "game/ui/battle_end/StarsHolderController.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/services/AudioConfig.h"
#include "game/services/audio/AudioManager.h"

#include <algorithm>

namespace {
void SetScale(engine::Transform* star, float scale) {
    if (star) star->localScale = {scale, scale};
}
}  // namespace

int StarsHolderController::Count() const { return static_cast<int>(starsImages.size()); }

void StarsHolderController::ResetAll() {
    _landing.Cancel();
    _landed = 0;
    for (engine::Transform* star : starsImages) SetScale(star, 0.0f);
    for (engine::GameObject* sparkle : starsParticles)
        if (sparkle) sparkle->SetActive(false);
}

void StarsHolderController::SetStarsInstantly(int starsCount) {
    ResetAll();
    // Asking for five stars with three images shows three; a negative count shows none.
    for (int i = 0; i < std::min(starsCount, Count()); ++i) SetScale(starsImages[static_cast<size_t>(i)], 1.0f);
    _landed = std::clamp(starsCount, 0, Count());
}

void StarsHolderController::PlayStarsAnimation(int starsCount) {
    ResetAll();
    // The reset has already happened here, so a hidden holder is left with its stars at scale 0
    // and nothing landed.
    if (!Owner().ActiveInHierarchy() || !_globalContext) return;
    _landing = _globalContext->Platform->Routines->Start(Land(std::min(starsCount, Count())));
}

engine::Routine StarsHolderController::Land(int starsCount) {
    const std::vector<AudioClip>& sounds = _globalContext->AudioConfig->Stars;
    for (int i = 0; i < starsCount; ++i) {
        const auto at = static_cast<size_t>(i);
        // Sparkles and sounds are bounds-checked because their lists may be shorter than the star
        // list.
        if (at < starsParticles.size() && starsParticles[at]) starsParticles[at]->SetActive(true);
        if (at < sounds.size()) _globalContext->AudioManager->PlayClip(sounds[at]);
        engine::Transform* star = starsImages[at];
        float scale = 0.0f;
        for (int step = 1; step <= STEPS; ++step) {
            co_await engine::WaitForSeconds(STEP_SECONDS);
            // Fourteen growths reach about 1.31 and six settlings bring it down to about 0.91,
            // half a second in all.
            scale += step <= GROW_STEPS ? GROW_AMOUNT : -SETTLE_AMOUNT;
            SetScale(star, scale);
        }
        // Closes the gap left by the steps, from about 0.91 to exactly 1.
        SetScale(star, 1.0f);
        _landed = i + 1;
        // The burst is over once the star stands.
        if (at < starsParticles.size() && starsParticles[at]) starsParticles[at]->SetActive(false);
    }
}

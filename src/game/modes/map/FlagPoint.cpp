/*
 * Shows one level's state on a flag that is reused for other levels as the map scrolls. Bind runs
 * once and finds the parts; after that SetData may be called again and again, replacing the text,
 * level, action and looks together. Parts the template lacks stay null and are skipped. Tick
 * touches nothing but the marker.
 */
#include "game/modes/map/FlagPoint.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <cmath>

void FlagPoint::Bind() {
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("", &button);
    bind.Bind("Flag", &flagRender);
    bind.Bind("Number", &flagText);
    bind.BindObject("BossPlate", &bossLabel);
    bind.Bind("BossPlate/Text", &bossText);
    bind.BindObject("Stars", &starsHolder);
    starsRenderers.assign(STARS, nullptr);
    for (int i = 0; i < STARS; ++i) bind.Bind("Stars/Star" + std::to_string(i), &starsRenderers[i]);
    bind.BindObject("Lock", &lockedIcon);
    bind.BindObject("Active", &activeIcon);
    bind.BindObject("Active/Marker", &_marker);
    // The template's own height is remembered as the bob's lowest point; Tick adds to it rather
    // than to the current height, so the marker cannot drift.
    if (_marker)
        if (auto* rect = _marker->GetComponent<engine::ui::RectTransform>()) _markerRest = rect->anchoredPosition.y;
    // Added once here, not in SetData, where handlers would pile up with each reuse. ID and
    // pushAction are read at the click, so the flag reports the level it shows then.
    if (button) button->OnClick.Add([this] {
            if (pushAction) pushAction(ID);
        });
}

void FlagPoint::SetData(const std::string& text, const std::string& boss, int id, CampaignType type,
                        CampaignFlagState state, int starsRecieved, std::function<void(int)> action) {
    if (flagText) flagText->text = text;
    if (bossText) bossText->text = boss;
    ID = id;
    pushAction = std::move(action);
    SetState(type, state, starsRecieved);
}

void FlagPoint::SetState(CampaignType type, CampaignFlagState state, int starsRecieved) {
    Type = type;
    State = state;
    Stars = starsRecieved;
    const bool boss = type == CampaignType::Boss;
    const bool locked = state == CampaignFlagState::Locked;
    if (bossLabel) bossLabel->SetActive(boss && !locked);
    // The state's number is the index into the sprites, so CampaignFlagState must keep the order
    // completed, active, locked.
    if (flagRender) flagRender->sprite = (boss ? flagStateSpritesBoss : flagStateSprites)[static_cast<int>(state)];
    if (starsHolder) starsHolder->SetActive(!locked);
    // With 2 stars, images 0 and 1 are full and image 2 is empty; a count above 3 simply fills
    // them all.
    for (int i = 0; i < static_cast<int>(starsRenderers.size()); ++i)
        if (starsRenderers[i]) starsRenderers[i]->sprite = starsSprites[i < starsRecieved ? 1 : 0];
    if (activeIcon) activeIcon->SetActive(state == CampaignFlagState::Active && !boss);
    if (lockedIcon) lockedIcon->SetActive(locked);
}

void FlagPoint::Tick(float dt) {
    if (!_marker || !activeIcon || !activeIcon->ActiveSelf()) return;
    auto* rect = _marker->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    // The clock is a fraction of one bob, wrapped to stay below 1: a dt of 0.25 s advances it by
    // 0.3.
    _bobClock = std::fmod(_bobClock + dt * MARKER_BOBS_PER_SECOND, 1.0f);
    // The cosine starts at rest without a jump: clock 0 adds 0, clock 0.5 adds the full 10, and
    // near 1 it is back at rest.
    rect->anchoredPosition.y = _markerRest + MARKER_BOB * 0.5f * (1.0f - std::cos(_bobClock * 6.2831853f));
}

namespace {

template <size_t N>
void ReadSprites(engine::ComponentReader& f, const char* key, std::array<std::string, N>& out) {
    std::vector<std::string> sprites;
    // Exactly N names are asked for, since the sprites are picked by fixed index; when the read
    // fails, the defaults in `out` stay whole.
    if (!f.Opt(key, sprites, engine::Entries(N, N))) return;
    for (size_t i = 0; i < N; ++i) out[i] = sprites[i];
}

bool MakeFlagPoint(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "FlagPoint");
    auto* flag = obj.AddComponent<FlagPoint>();
    ReadSprites(f, "starsSprites", flag->starsSprites);
    ReadSprites(f, "flagStateSprites", flag->flagStateSprites);
    ReadSprites(f, "flagStateSpritesBoss", flag->flagStateSpritesBoss);
    return f.Ok();
}

}  // namespace

void RegisterFlagPointComponent() { engine::PrefabLibrary::RegisterComponent("FlagPoint", MakeFlagPoint); }

/*
 * Connects the first fighter's spells to on-screen buttons and timers. SetPlayer fills the slots
 * from the model and the spell catalogue, then follows the controller's spell changes and the time
 * service's ticks until Dispose. A click or a number key goes through OnSpellItemClicked to the
 * controller; the result comes back as a change of SpellInfos, which OnSpellsInfosChanged draws.
 * The panel holds the fighter by raw pointer, so Dispose has to run while that fighter still
 * exists.
 */
#include "game/ui/battle/SpellUsePanel.h"

#include "engine/input/KeyboardInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/SpellsConfig.h"
#include "game/services/audio/AudioManager.h"
#include "game/ui/battle/SpellItemView.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Indexed by slot, so Digit1 casts slot 0. Lowering SPELLS_ITEMS_COUNT below three stops this from
// compiling; raising it leaves the added slots with a value-initialised key until they are listed
// here.
constexpr std::array<engine::Key, GlobalConstants::SPELLS_ITEMS_COUNT> kSlotKeys{
    engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3};

}  // namespace

SpellUsePanel* SpellUsePanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    return root ? root->AddComponent<SpellUsePanel>() : nullptr;
}

void SpellUsePanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.BindObject("PlayerTimers", &PlayerTimers);
    for (int slot = 0; slot < GlobalConstants::SPELLS_ITEMS_COUNT; ++slot) {
        // Adds a SpellItemView to the object at path and appends it to the given list. A missing
        // object appends nothing, so either list may be shorter than SPELLS_ITEMS_COUNT, and code
        // that indexes them checks the size.
        auto add = [&](const std::string& path, std::vector<SpellItemView*>& into) {
            engine::GameObject* object = nullptr;
            if (!bind.BindObject(path, &object)) return;
            auto* item = object->AddComponent<SpellItemView>();
            item->Bind(TemplateName, path);
            into.push_back(item);
        };
        add("Buttons/Spell" + std::to_string(slot), Items);
        add("PlayerTimers/Timer" + std::to_string(slot), ItemsPlayer);
    }
    // The handlers are added once here and find the fighter through _player at click time, so a
    // change of fighter needs no rewiring.
    for (size_t slot = 0; slot < Items.size(); ++slot)
        if (Items[slot]->Button)
            _clickHandles.push_back(Items[slot]->Button->OnClick.Add([this, slot] {
                OnSpellItemClicked(static_cast<int>(slot));
            }));
}

void SpellUsePanel::SetPlayer(Player& player) {
    // The old handles belong to the old fighter's controller, so they are removed before _player
    // is replaced.
    Dispose();
    _player = &player;
    // Puts every filled slot at Ready, so it must come before the refresh that restores running
    // cooldowns and active spells.
    InstallSpells();
    // Shown again after a pause: the slots as they are, not as they were when cast.
    OnSpellsInfosChanged();
    if (player.Controller)
        _infoHandle = player.Controller->OnSpellsInfoChanged.Add([this] { OnSpellsInfosChanged(); });
    if (_globalContext) _tickHandle = _globalContext->TimeService->OnTick.Add([this](float) { OnTick(); });
}

// May be called repeatedly or with nothing bound: the handles and _player are emptied at the end,
// and each removal checks them first.
void SpellUsePanel::Dispose() {
    if (_player && _player->Controller && _infoHandle) _player->Controller->OnSpellsInfoChanged.Remove(_infoHandle);
    if (_globalContext && _tickHandle) _globalContext->TimeService->OnTick.Remove(_tickHandle);
    _infoHandle = _tickHandle = engine::kNoEventHandle;
    _player = nullptr;
}

// A slot gets a button only if the model has a spell there and the catalogue knows its name;
// otherwise data is null and the button's object is switched off. The timers are set to Ready,
// which hides them until a spell becomes active.
void SpellUsePanel::InstallSpells() {
    const PlayerModel* model = _player ? _player->Model.get() : nullptr;
    const SpellsConfig* catalogue = _globalContext ? _globalContext->SpellsConfig : nullptr;
    for (size_t slot = 0; slot < Items.size(); ++slot) {
        const SpellModel* spell = model ? model->SpellInSlot(static_cast<int>(slot)) : nullptr;
        const SpellData* data = spell && catalogue ? catalogue->FindSpell(spell->Name) : nullptr;
        SpellItemView& button = *Items[slot];
        button.Owner().SetActive(data != nullptr);
        if (slot < ItemsPlayer.size()) {
            ItemsPlayer[slot]->SetIcon(data ? data->Icon : "");
            ItemsPlayer[slot]->SetItemState(SpellItemState::Ready, false, 0.0f, 0);
        }
        if (!data) continue;
        button.SetIcon(data->Icon);
        button.SetActive(true);
        button.SetItemState(SpellItemState::Ready, true, 0.0f, 0);
    }
    PlaceTimers();
}

void SpellUsePanel::OnSpellItemClicked(int slot) {
    if (_globalContext) _globalContext->AudioManager->PlayButtonClick();
    if (_player && _player->Controller) _player->Controller->ActivateSpell(slot);
}

void SpellUsePanel::OnSpellsInfosChanged() {
    const PlayerModel* model = _player ? _player->Model.get() : nullptr;
    if (!model) return;
    const SpellsConfig* catalogue = _globalContext ? _globalContext->SpellsConfig : nullptr;
    for (const auto& [slot, info] : model->SpellInfos) {
        // SpellInfos is keyed by slot number, so a key outside the built buttons is skipped before
        // it is used as an index.
        if (slot < 0 || static_cast<size_t>(slot) >= Items.size()) continue;
        SpellItemView& button = *Items[static_cast<size_t>(slot)];
        SpellItemView* timer = static_cast<size_t>(slot) < ItemsPlayer.size() ? ItemsPlayer[static_cast<size_t>(slot)] : nullptr;
        // The flags are tested in order: ready wins over active, and active over cooldown.
        if (info.IsReady) {
            button.SetItemState(SpellItemState::Ready, true, 0.0f, 0);
        } else if (info.IsActive) {
            button.SetItemState(SpellItemState::Active, true, 1.0f, 0);
            if (timer) timer->SetItemState(SpellItemState::Active, false, 1.0f, static_cast<int>(info.ActiveTime));
        } else if (info.IsCooldown) {
            const SpellModel* spell = model->SpellInSlot(slot);
            const SpellStatPerLevel* row = spell && catalogue ? catalogue->GetStatsByLevel(spell->Name, spell->Level) : nullptr;
            // A missing stats row or a cooldown of 0 falls back to 1, which keeps the division
            // below from dividing by zero.
            const float full = row && row->Cooldown > 0.0f ? row->Cooldown : 1.0f;
            // With 3.7 seconds left of 10 the cover stands at 0.37 and the text reads 3, because
            // the cast drops the fraction.
            button.SetItemState(SpellItemState::Cooldown, true, info.Cooldown / full, static_cast<int>(info.Cooldown));
            if (timer) timer->SetItemState(SpellItemState::Cooldown, false, 0.0f, 0);
        }
    }
    PlaceTimers();
}

void SpellUsePanel::OnTick() {
    const engine::KeyboardInput* keys = _globalContext ? _globalContext->Platform->Keys : nullptr;
    if (!keys) return;
    for (size_t slot = 0; slot < kSlotKeys.size() && slot < Items.size(); ++slot) {
        const SpellItemView& button = *Items[slot];
        // A key counts only where a click could: the slot's button must be switched on and
        // interactable, which SetItemState allows in Ready alone.
        if (keys->WentDown(kSlotKeys[slot]) && button.Owner().ActiveSelf() && button.Button && button.Button->interactable)
            OnSpellItemClicked(static_cast<int>(slot));
    }
}

// Above the fighter's head, wherever the camera shows it.
void SpellUsePanel::PlaceTimers() const {
    const PlayerView* view = _player ? _player->View : nullptr;
    const engine::Camera* camera = _globalContext ? _globalContext->Platform->MainCamera : nullptr;
    engine::ui::Canvas* canvas = engine::ui::CanvasOf(Owner());
    auto* rect = PlayerTimers ? PlayerTimers->GetComponent<engine::ui::RectTransform>() : nullptr;
    // With any piece missing the timers stay where they last were.
    if (!view || !view->HelmetPoint || !camera || !canvas || !rect) return;
    const engine::Vec2 screen = camera->WorldToScreen(view->HelmetPoint->Position() + engine::Vec2{0.0f, PLAYER_TIMERS_LIFT});
    const float scale = canvas->Scale();
    // The canvas height is in units, the camera's point in pixels; both are brought to pixels to
    // flip y, then divided back to units. At scale 2 and a height of 540 units, the point (600,
    // 300) becomes (300, 390).
    const float heightPx = canvas->SizeInUnits().y * scale;
    rect->anchoredPosition = {screen.x / scale, (heightPx - screen.y) / scale};
}

/*
 * Draws one spell slot as either a cast button or a small timer. Bind picks the widgets by whether
 * the object has a Button, and SetItemState relies on its caller to pass the matching isUsePanel.
 * Widgets of the other kind are not bound, and the private setters skip null pointers, so one
 * class serves both.
 */
#include "game/ui/battle/SpellItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

void SpellItemView::Bind(const std::string& templateName, const std::string& path) {
    engine::ui::ScreenBinder bind(Owner(), templateName + ":" + path);
    bind.BindObject("Inner", &_inner);
    bind.Bind("Inner/Icon", &_itemImage);
    if (Owner().GetComponent<engine::ui::Button>()) {
        bind.Bind("", &Button);
        bind.Bind("Inner/Ready", &_readyGlow);
        bind.Bind("Inner/Cover", &_cooldownCover);
        bind.Bind("Inner/Timer", &_timerUsePanelText);
    } else {
        bind.Bind("Inner/Timer", &_timerPlayerPanelText);
    }
}

void SpellItemView::SetActive(bool active) {
    SetInner(active);
    if (_itemImage) _itemImage->Owner().SetActive(active);
}

void SpellItemView::SetIcon(const std::string& sprite) {
    if (_itemImage) _itemImage->sprite = sprite;
}

void SpellItemView::SetItemState(SpellItemState state, bool isUsePanel, float normalizedTime, int time) {
    // A timer is visible for Active alone; the other states hide the content and return early,
    // leaving the old seconds in the hidden text.
    if (!isUsePanel) {
        const bool shown = state == SpellItemState::Active;
        SetInner(shown);
        if (!shown) return;
        // SetActive(false) switches the icon off separately from the content, so showing the
        // content alone would not bring it back.
        if (_itemImage) _itemImage->Owner().SetActive(true);
        SetCover(false, 0.0f);
        if (_timerPlayerPanelText) _timerPlayerPanelText->text = std::to_string(time);
        return;
    }
    SetInner(true);
    SetGlow(state == SpellItemState::Ready);
    // Only a ready spell can be pressed; the number keys in SpellUsePanel check this same flag.
    if (Button) Button->interactable = state == SpellItemState::Ready;
    switch (state) {
        case SpellItemState::Ready:
            SetCover(false, 0.0f);
            if (_timerUsePanelText) _timerUsePanelText->text.clear();
            break;
        case SpellItemState::Cooldown:
            // normalizedTime is the share of the cooldown still left, so 0.25 leaves a quarter of
            // the cover.
            SetCover(true, normalizedTime);
            if (_timerUsePanelText) _timerUsePanelText->text = std::to_string(time);
            break;
        case SpellItemState::Active:
            SetCover(true, 1.0f);
            if (_timerUsePanelText) _timerUsePanelText->text.clear();
            break;
    }
}

void SpellItemView::SetInner(bool shown) const {
    if (_inner) _inner->SetActive(shown);
}

void SpellItemView::SetCover(bool shown, float fill) const {
    if (!_cooldownCover) return;
    _cooldownCover->Owner().SetActive(shown);
    _cooldownCover->fillAmount = fill;
}

void SpellItemView::SetGlow(bool shown) const {
    if (_readyGlow) _readyGlow->Owner().SetActive(shown);
}

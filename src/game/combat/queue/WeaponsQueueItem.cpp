/*
 * Moves one weapon card between the slots of its strip and paints what it shows. SetPosition
 * records where the card stands and which slot it is bound for; then either Apply puts it there at
 * once, or SlideTick, subscribed to the frame tick, blends position, scale and colour until it
 * arrives. Slot positions come from ParentView, so that has to be set before the card is placed.
 */
#include "game/combat/queue/WeaponsQueueItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/ArmorConfig.h"

#include <algorithm>
#include <cmath>

namespace {

engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
    // With t from 0 to 1 the result stays within a byte: 255 to 235 at t 0.5 gives 245.
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Keeps a slot usable as an index into the per-slot arrays: -1 becomes 0 and 7 becomes 4.
int ClampSlot(int slot) { return std::clamp(slot, 0, WeaponsQueueItem::SLOT_COUNT - 1); }

}  // namespace

WeaponsQueueItem::~WeaponsQueueItem() = default;

void WeaponsQueueItem::OnInstall() {
    engine::GameObject& obj = Owner();
    auto image = [&obj](const std::string& path) -> engine::ui::Image* {
        engine::GameObject* at = path.empty() ? &obj : obj.Find(path);
        return at ? at->GetComponent<engine::ui::Image>() : nullptr;
    };
    // Only unset pointers are looked up, so a card built in code keeps its own. An empty path is
    // skipped here because image() would take it for the card's own object, which is meant for the
    // background alone.
    if (!Item.Icon && !IconPath.empty()) Item.Icon = image(IconPath);
    if (!Item.Frame && !FramePath.empty()) Item.Frame = image(FramePath);
    if (!Item.Background) Item.Background = image(BackgroundPath);
    if (!_selectionFrame && !SelectionFramePath.empty()) _selectionFrame = obj.Find(SelectionFramePath);
    if (!_selectionPointer && !SelectionPointerPath.empty()) _selectionPointer = obj.Find(SelectionPointerPath);
    SetPositionInstant(CurrentPosition);
}

engine::ui::RectTransform* WeaponsQueueItem::Rect() const { return Owner().GetComponent<engine::ui::RectTransform>(); }

engine::Vec2 WeaponsQueueItem::SlotPosition(int slot) const {
    if (!ParentView) return {};
    slot = ClampSlot(slot);
    // A slot object that was not found is a null entry in the list; the card then goes to the
    // origin.
    if (slot >= static_cast<int>(ParentView->ItemPositions.size()) || !ParentView->ItemPositions[slot]) return {};
    return ParentView->ItemPositions[slot]->anchoredPosition;
}

void WeaponsQueueItem::SetSelected(bool selected) {
    if (_selectionFrame) _selectionFrame->SetActive(selected);
    if (_selectionPointer) _selectionPointer->SetActive(selected);
}

bool WeaponsQueueItem::IsSelected() const { return _selectionFrame && _selectionFrame->ActiveSelf(); }

void WeaponsQueueItem::SetColors(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Remembered as the start colour of the next slide. The frame is left out because SetWeapon
    // gives it the rank's colour.
    _currentColor = {r, g, b, a};
    if (Item.Background) Item.Background->color = _currentColor;
    if (Item.Icon) Item.Icon->color = _currentColor;
}

void WeaponsQueueItem::SetWeapon(const std::string& icon, Rank rank) {
    _shownIcon = icon;
    _shownRank = rank;
    if (Item.Icon) Item.Icon->sprite = icon;
    if (Item.Frame && _globalContext) {
        auto it = _globalContext->ArmorConfig->RankData.find(rank);
        if (it != _globalContext->ArmorConfig->RankData.end()) Item.Frame->color = it->second.Color.ToColor();
    }
}

void WeaponsQueueItem::Apply(engine::Vec2 position, float scale, engine::Color color) {
    if (engine::ui::RectTransform* rect = Rect()) rect->anchoredPosition = position;
    Owner().GetTransform().localScale = {scale, scale};
    SetColors(color.r, color.g, color.b, color.a);
}

void WeaponsQueueItem::SetPosition(int slot, bool instant) {
    slot = ClampSlot(slot);
    engine::ui::RectTransform* rect = Rect();
    // Taken before anything moves, so a card caught in mid-slide goes on from where it is now.
    _prevPos = rect ? rect->anchoredPosition : engine::Vec2{};
    _prevScale = Owner().GetTransform().localScale.x;
    _prevColor = _currentColor;
    CurrentPosition = slot;
    if (instant) {
        StopSlide();
        Apply(SlotPosition(slot), _posScales[slot], _posColors[slot]);
        return;
    }
    _lerpTmp = 0.0f;
    // A running slide keeps its subscription: with the progress back at 0 it simply heads for the
    // new slot.
    if (_slide.Active() || !_globalContext) return;
    _slide = _globalContext->TimeService->OnTick.Subscribe([this](float dt) { SlideTick(dt); });
}

void WeaponsQueueItem::SlideTick(float deltaTime) {
    // At 2.0 per second a slide takes half a second; into slot 3, at 1.2, about 0.83 seconds.
    _lerpTmp += (CurrentPosition == SLOW_SLOT ? SLOW_SPEED : SPEED) * deltaTime;
    const float t = std::clamp(_lerpTmp, 0.0f, 1.0f);
    const engine::Vec2 target = SlotPosition(CurrentPosition);
    // Halfway from x 270 to x 150 this gives 210. The target is read anew on each tick, so a slot
    // that moves is followed.
    const engine::Vec2 position = _prevPos + (target - _prevPos) * t;
    const float scale = _prevScale + (_posScales[CurrentPosition] - _prevScale) * t;
    Apply(position, scale, LerpColor(_prevColor, _posColors[CurrentPosition], t));
    if ((target - position).Length() < ARRIVED) StopSlide();
}

void WeaponsQueueItem::StopSlide() { _slide.Reset(); }

void WeaponsQueueItem::Dispose() { StopSlide(); }

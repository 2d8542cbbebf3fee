#pragma once
// One card of the weapon strip: a weapon icon on a background with a rank-coloured
// frame, and a selection frame and pointer for the weapon in hand. Each of the five
// slots of the strip has its own colour and scale; a card slides between slots
// (position, scale and colour together) on the game's frame tick.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/economy/Rank.h"

#include <array>
#include <string>

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
class WeaponsScrollView;

class WeaponsQueueItem : public UIView {
public:
    static constexpr int SLOT_COUNT = 5;
    static constexpr int SLOW_SLOT = 3;      // the entry slide into the last visible slot is slower
    static constexpr float SPEED = 2.0f;     // progress per second
    static constexpr float SLOW_SPEED = 1.2f;
    static constexpr float ARRIVED = 0.01f;  // canvas units

    // The inventory-style cell: icon, rank frame and background.
    struct ItemCell {
        engine::ui::Image* Icon = nullptr;
        engine::ui::Image* Frame = nullptr;
        engine::ui::Image* Background = nullptr;
    };

    ~WeaponsQueueItem() override;

    ItemCell Item;
    engine::GameObject* _selectionFrame = nullptr;
    engine::GameObject* _selectionPointer = nullptr;
    std::array<engine::Color, SLOT_COUNT> _posColors{};
    std::array<float, SLOT_COUNT> _posScales{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    WeaponsScrollView* ParentView = nullptr;
    // Template paths below the card, found at installation ("" for the background: the
    // card's own object).
    std::string IconPath, FramePath, BackgroundPath, SelectionFramePath, SelectionPointerPath;
    int CurrentPosition = 0;
    float _lerpTmp = 0.0f;
    engine::Vec2 _prevPos{};
    float _prevScale = 1.0f;
    engine::Color _prevColor{};

    void OnInstall() override;
    void SetSelected(bool selected);
    bool IsSelected() const;
    // Starts a slide to the slot, or jumps there when instant.
    void SetPosition(int slot, bool instant);
    void SetPositionInstant(int slot) { SetPosition(slot, true); }
    // Tints the background and the icon.
    void SetColors(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Shows a weapon's icon with the colour of its rank.
    void SetWeapon(const std::string& icon, Rank rank);
    const std::string& ShownIcon() const { return _shownIcon; }
    Rank ShownRank() const { return _shownRank; }
    bool IsSliding() const { return _slide.Active(); }
    // Stops the slide.
    void Dispose();

    void SlideTick(float deltaTime);

private:
    engine::ui::RectTransform* Rect() const;
    engine::Vec2 SlotPosition(int slot) const;
    void Apply(engine::Vec2 position, float scale, engine::Color color);
    void StopSlide();

    std::string _shownIcon;
    Rank _shownRank = Rank::Common;
    engine::Color _currentColor{};
    engine::Subscription _slide;
};

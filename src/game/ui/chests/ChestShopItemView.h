#pragma once
// One chest's card in the chest menu: its name, description, picture, stock badge,
// the free timer and the open button, whose text says what a tap costs now (free,
// one of the stock, or the price). Where a rewarded video can be watched instead,
// a smaller open button stands beside a video button.
#include "engine/scene/Component.h"
#include "game/economy/ChestItem.h"

#include <functional>

class GlobalContext;
struct ChestData;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ChestShopItemView : public engine::Component {
public:
    static constexpr int StockId = 379;
    static constexpr int OpenId = 378;
    static constexpr int FreeId = 88;
    static constexpr int FreeInId = 377;
    static constexpr int WatchId = 509;
    static constexpr int PriceIconSize = 125;
    static constexpr int VideoIconSize = 200;
    // The card's look by chest: gold, diamond, the ten-chest bundle.
    static constexpr const char* CardSprites[3] = {"ui/chests/tile_gold", "ui/chests/tile_diamond", "ui/chests/tile_x10"};

    ChestItem Item = ChestItem::GoldChest;
    engine::ui::Image* Card = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Text* DescriptionText = nullptr;
    engine::ui::Text* TimerText = nullptr;
    engine::ui::Image* Picture = nullptr;
    engine::GameObject* StockBadge = nullptr;
    engine::ui::Text* StockCount = nullptr;
    engine::ui::Button* OpenButton = nullptr;
    engine::ui::Text* OpenLabel = nullptr;
    engine::ui::Button* SmallOpenButton = nullptr;
    engine::ui::Text* SmallOpenLabel = nullptr;
    engine::ui::Button* VideoButton = nullptr;
    engine::ui::Text* VideoLabel = nullptr;

    void OnAttach() override;
    // The card shows this chest; taps on its open buttons call `open`, on its video button `video`.
    void SetChest(const ChestData& data, std::function<void()> open, std::function<void()> video);
    // The texts and buttons as the chest stands now.
    void Redraw(GlobalContext& context);
    // The free timer line, every second.
    void RedrawTimer(GlobalContext& context);
    const ChestData* Data() const { return _data; }

private:
    const ChestData* _data = nullptr;
};

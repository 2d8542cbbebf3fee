#pragma once
// One row of the PvP league table: the place (a medal for the first three), the
// portrait, the name (green for the player, white for the others), the rating, and
// the player's own background on the player's row.
//
// Template: { "type": "LeaderBoardItemView", "sprites": [player's back, others' back] }
// on a row with "Ava", "Medal" (Images), "Number", "Name", "RatingTitle" and
// "RatingCount" (Texts) below it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class LM;
struct PVPPlayersData;

class LeaderBoardItemView : public engine::Component {
public:
    static constexpr int MEDALS = 3;
    static constexpr int RatingTitleId = 385;

    engine::ui::Text* _numberText = nullptr;
    engine::ui::Text* _playerNameText = nullptr;
    engine::ui::Text* _playerPvPRatingTitleText = nullptr;
    engine::ui::Text* _playerPvPRatingCountText = nullptr;
    engine::ui::Image* _avaImage = nullptr;
    engine::ui::Image* _backImage = nullptr;
    engine::ui::Image* _medalImage = nullptr;
    std::array<std::string, 2> _backSprites{"ui/pvp/row_player", "ui/pvp/row"};
    engine::Color _white{255, 255, 255, 255};
    engine::Color _green{114, 237, 32, 255};

    // Row `index` (0 is the top) showing `row` with that portrait sprite.
    void SetRow(int index, const PVPPlayersData& row, const std::string& portrait, const LM& lm);
};

void RegisterLeaderBoardItemViewComponent();

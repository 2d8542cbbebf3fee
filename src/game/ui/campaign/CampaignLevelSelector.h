#pragma once
// The level selector a campaign flag opens: "Level N", the level's picture (crossed
// swords, or the boss for a boss level, with the boss label), its best stars, and the
// play button ("Play", the energy icon and the battle's cost), which starts the level.
// Its exit button (and Escape / a pad's B) closes it and gives the map its drags back.
//
// Built from templates/ui/CampaignLevelSelector.json, inside the campaign menu.
#include "game/core/UIView.h"
#include "game/modes/CampaignType.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class CampaignLevelSelector : public UIView {
public:
    static constexpr const char* TemplateName = "ui/CampaignLevelSelector";
    static constexpr int TitleId = 51;
    static constexpr int PlayId = 90;
    static constexpr int BossId = 89;
    static constexpr int STARS = 3;

    static CampaignLevelSelector* Create(engine::GameObject& parent);

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* playButtonText = nullptr;
    engine::ui::Text* bossText = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::GameObject* bossObject = nullptr;
    engine::GameObject* swordsObject = nullptr;
    std::vector<engine::ui::Image*> starImages;
    std::array<std::string, 2> starSprites{"ui/widgets/star_empty", "ui/widgets/star_full"};

    // What the exit button does besides closing (the menu gives the map its drags back).
    std::function<void()> OnClosed;

    void OnAttach() override;
    void OnInstall() override;
    void ActivateLevelSelector(int id, CampaignType type, int starsRecieved);
    void Close();
    bool IsOpen() const;
    // The level it opens on (-1 before the first opening).
    int LevelId() const { return _levelId; }

    // "Level N" for the level index.
    static std::string Title(const std::string& levelWord, int id);

private:
    void Play();

    int _levelId = -1;
};

#pragma once
// The world map the campaign menu opens: one card per world of the campaign with its
// name, picture, the active level over the world's levels (text and bar), a
// coming-soon ribbon, and a locked veil over every world but the first that is not
// coming soon. It changes nothing; its back button (and Escape / a pad's B) closes it
// and gives the map its drags back.
//
// Built from templates/ui/CampaignWorldMap.json (cards: ui/CampaignWorldMapItem), inside
// the campaign menu.
#include "game/core/UIView.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class CampaignWorldMapItem;

class CampaignWorldMap : public UIView {
public:
    static constexpr const char* TemplateName = "ui/CampaignWorldMap";
    static constexpr int TitleId = 94;

    static CampaignWorldMap* Create(engine::GameObject& parent);

    engine::ui::Button* backButton = nullptr;
    engine::ui::Text* backButtonText = nullptr;
    engine::ui::Text* titleText = nullptr;
    std::vector<CampaignWorldMapItem*> Items;

    std::function<void()> OnClosed;

    void OnAttach() override;
    void OnInstall() override;
    // Showing fills every card from the campaign and the saved progress.
    void SetActive(bool isActive) override;
    void Close();
    bool IsOpen() const;

private:
    void MakeItems();
    engine::GameObject* _itemsRow = nullptr;
};

#pragma once
// One world's card on the world map: the name, the picture, "active/levels" with its
// bar (not for a world still to come), the coming-soon ribbon and the locked veil.
//
// Built from templates/ui/CampaignWorldMapItem.json.
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class LM;
struct CampaignWorld;

class CampaignWorldMapItem : public engine::ui::UiBehaviour {
public:
    static constexpr const char* TemplateName = "ui/CampaignWorldMapItem";
    static constexpr int ComingSoonId = 400;
    static constexpr int LockedId = 401;

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* progressBarText = nullptr;
    engine::ui::Text* comingSoonText = nullptr;
    engine::ui::Text* lockedText = nullptr;
    engine::GameObject* lockedObject = nullptr;
    engine::GameObject* comingSoonObject = nullptr;
    engine::ui::Image* mapImage = nullptr;
    engine::ui::Slider* progressBarSlider = nullptr;

    void Bind();
    // World `index` of the campaign with `activeLevel` levels passed.
    void SetData(const LM& lm, const CampaignWorld& world, int index, int activeLevel);

    // "active/levels".
    static std::string Progress(int activeLevel, int levels);
    // Every world but the first is locked, unless it is coming soon.
    static bool IsLocked(int index, bool comingSoon) { return index > 0 && !comingSoon; }
};

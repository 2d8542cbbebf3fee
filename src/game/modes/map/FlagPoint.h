#pragma once
// A level's flag on the campaign map: the level number on its banner, the boss label
// under a boss level that is not locked, the stars earned (hidden while locked), the
// flag of its state (completed, active, locked; a boss level has flags of its own),
// the marker bobbing over the active common level and the lock over a locked one.
// A tap on the flag (or Enter / A while the focus is on it) calls pushAction with
// the level.
//
// Template (ui/CampaignFlag): { "type": "FlagPoint", "starsSprites": [empty, full],
// "flagStateSprites": [completed, active, locked], "flagStateSpritesBoss": [...] } on
// a Button with "Flag" (Image), "Number" (Text), "BossPlate" with "BossPlate/Text",
// "Stars" with "Stars/Star0".."Star2" (Images), "Lock", and "Active" holding "Marker".
#include "engine/ui/UiBehaviour.h"
#include "game/modes/CampaignFlagState.h"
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

class FlagPoint : public engine::ui::UiBehaviour {
public:
    static constexpr const char* TemplateName = "ui/CampaignFlag";
    static constexpr int STARS = 3;
    // The marker's bob over the active flag: its height (flag units) and beats per second.
    static constexpr float MARKER_BOB = 10.0f;
    static constexpr float MARKER_BOBS_PER_SECOND = 1.2f;

    int ID = 0;
    CampaignType Type = CampaignType::Common;
    CampaignFlagState State = CampaignFlagState::Locked;
    int Stars = 0;
    engine::ui::Text* flagText = nullptr;
    engine::ui::Text* bossText = nullptr;
    engine::GameObject* bossLabel = nullptr;
    engine::ui::Image* flagRender = nullptr;
    std::vector<engine::ui::Image*> starsRenderers;
    engine::GameObject* lockedIcon = nullptr;
    engine::GameObject* activeIcon = nullptr;
    engine::GameObject* starsHolder = nullptr;
    engine::ui::Button* button = nullptr;
    std::array<std::string, 2> starsSprites{"ui/widgets/star_empty", "ui/widgets/star_full"};
    std::array<std::string, 3> flagStateSprites{"ui/campaign_map/flag_completed", "ui/campaign_map/flag_active",
                                                "ui/campaign_map/flag_locked"};
    std::array<std::string, 3> flagStateSpritesBoss{"ui/campaign_map/flag_boss_completed",
                                                    "ui/campaign_map/flag_boss_active",
                                                    "ui/campaign_map/flag_boss_locked"};
    std::function<void(int)> pushAction;

    // Binds the flag's parts (they come after this component in the template).
    void Bind();
    void SetData(const std::string& text, const std::string& boss, int id, CampaignType type, CampaignFlagState state,
                 int starsRecieved, std::function<void(int)> action);
    void SetState(CampaignType type, CampaignFlagState state, int starsRecieved);

    // The marker bobs while the flag shows it.
    void Tick(float dt) override;

private:
    engine::GameObject* _marker = nullptr;
    float _markerRest = 0.0f;
    float _bobClock = 0.0f;
};

void RegisterFlagPointComponent();

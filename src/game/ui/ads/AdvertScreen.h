#pragma once
// The full-screen advert of an ad network that leaves the drawing to the game (the
// desktop's): our own poster, a countdown ring and a close button, shown while the
// network has an advert on screen. It also tells the player how a rewarded video the
// game asked for ended, in the message window. The close button, Escape and a pad's B
// close the advert once the network offers it.
//
// Built from templates/ui/AdvertScreen.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/services/VideoRewards.h"
#include "outside/ads/AdNetwork.h"

#include <optional>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class AdvertScreen : public UIView {
public:
    static constexpr const char* TemplateName = "ui/AdvertScreen";
    static constexpr int HeadlineId = 1200;
    static constexpr int ActionId = 1201;
    static constexpr int RewardHintId = 1202;
    // The messages after a rewarded video, by how it ended.
    static constexpr int CompletedId = 1204;
    static constexpr int SkippedId = 1205;
    static constexpr int FailedId = 1206;
    static constexpr int NoFillId = 1207;

    static AdvertScreen* Create(engine::GameObject& parent);
    static int MessageId(outside::AdOutcome outcome);

    engine::ui::Text* HeadlineText = nullptr;
    engine::ui::Text* ActionText = nullptr;
    engine::GameObject* Countdown = nullptr;
    engine::ui::Text* SecondsText = nullptr;
    engine::ui::Text* HintText = nullptr;
    engine::ui::Button* CloseButton = nullptr;

    void OnAttach() override;
    void OnInstall() override;
    // The advert's kind, seconds left and whether it may be closed, while shown.
    void DescribeState(nlohmann::ordered_json& facts) const override;

private:
    void Refresh();
    void ShowShowing(const outside::AdShowing& showing);
    void OnVideoEnded(VideoRewards reward, outside::AdOutcome outcome);

    engine::Subscription _tick;
    engine::Subscription _ended;
    std::optional<outside::AdShowing> _shown;
};

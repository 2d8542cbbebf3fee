#pragma once
// The bottom banner of an ad network that leaves the drawing to the game (the
// desktop's): shown while the network has it up.
//
// Built from templates/ui/AdBanner.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

namespace engine {
class GameObject;
namespace ui { class Text; }
}  // namespace engine

class AdBanner : public UIView {
public:
    static constexpr const char* TemplateName = "ui/AdBanner";
    static constexpr int TextId = 1203;

    static AdBanner* Create(engine::GameObject& parent);

    engine::ui::Text* BannerText = nullptr;

    void OnAttach() override;
    void OnInstall() override;

private:
    void Refresh();

    engine::Subscription _tick;
};

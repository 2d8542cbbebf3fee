#pragma once
// The gold, jewels and honour a shop or the chest menu shows in its corner, as plain
// numbers that follow the progress model's changes.
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <vector>

class GlobalContext;
namespace engine::ui {
class Text;
}

class CurrencyCounters : public engine::Component {
public:
    engine::ui::Text* Gold = nullptr;
    engine::ui::Text* Jewels = nullptr;
    engine::ui::Text* Honor = nullptr;

    // Binds "Gold/Count", "Jewels/Count" and "Honor/Count" below this object.
    void OnAttach() override;
    void Install(GlobalContext& context);
    void Refresh();

private:
    GlobalContext* _context = nullptr;
    std::vector<engine::Subscription> _subscriptions;  // the managers outlive the screen, or go first
};

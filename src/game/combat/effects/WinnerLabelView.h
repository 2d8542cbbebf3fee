#pragma once
// The winner ribbon of a duel, shown over the winner (WorldSpaceObjectsPool makes it
// once and reuses it).
//
// Template: { "type": "WinnerLabelView" } on the ribbon, with a child "Label" holding
// a WorldText.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::text { class TextDrawable; }

class WinnerLabelView : public engine::Component {
public:
    static constexpr engine::Vec2 HIDDEN_POSITION{999.0f, 999.0f};

    // Shown at the position with the text.
    void Show(engine::Vec2 position, const std::string& label);
    // Moved to (999, 999) and hidden.
    void OnHide();
    engine::text::TextDrawable* Label();

private:
    engine::text::TextDrawable* _label = nullptr;
};

void RegisterWinnerLabelViewComponent();

/*
 * Binds a tab's button, plate and label, and redraws the tab as chosen or not.
 */
#include "game/ui/inventory/InventoryStateSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

void InventoryStateSelector::OnAttach() {
    engine::ui::ScreenBinder bind(Owner(), "ui/InventoryWindow");
    bind.Bind("", &Button);
    bind.Bind("", &Plate);
    bind.Bind("Label", &Label);
}

void InventoryStateSelector::SetChosen(bool chosen) {
    // Size and plate are set in both cases, so a tab that loses the choice goes back to normal.
    const float scale = chosen ? CHOSEN_SCALE : 1.0f;
    Owner().GetTransform().localScale = {scale, scale};
    if (Plate) Plate->sprite = chosen ? "ui/inventory/tab_active" : "ui/inventory/tab";
}

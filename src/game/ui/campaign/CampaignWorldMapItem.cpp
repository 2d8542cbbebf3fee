/*
 * Fills one world's card. The owner calls Bind once to find the widgets and then SetData at each
 * showing; a widget that was not found is left out.
 */
#include "game/ui/campaign/CampaignWorldMapItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/CampaignConfig.h"
#include "game/services/LM.h"

void CampaignWorldMapItem::Bind() {
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Title", &titleText);
    bind.Bind("Card/Picture", &mapImage);
    bind.Bind("Progress", &progressBarSlider);
    bind.Bind("Progress/Text", &progressBarText);
    bind.BindObject("Card/ComingSoon", &comingSoonObject);
    bind.Bind("Card/ComingSoon/Text", &comingSoonText);
    bind.BindObject("Card/Locked", &lockedObject);
    bind.Bind("Card/Locked/Text", &lockedText);
}

std::string CampaignWorldMapItem::Progress(int activeLevel, int levels) {
    return std::to_string(activeLevel) + "/" + std::to_string(levels);
}

void CampaignWorldMapItem::SetData(const LM& lm, const CampaignWorld& world, int index, int activeLevel) {
    const int levels = static_cast<int>(world.Levels.size());
    if (titleText) titleText->text = lm.Word(world.LocalizationID);
    // A world without an icon keeps the picture the card already has.
    if (mapImage && !world.Icon.empty()) mapImage->sprite = world.Icon;
    if (progressBarText) progressBarText->text = Progress(activeLevel, levels);
    // The bar takes a share from 0 to 1: 3 of 12 levels give 0.25. A world with no levels gives 0,
    // which avoids a division by zero.
    if (progressBarSlider)
        progressBarSlider->SetValue(levels > 0 ? static_cast<float>(activeLevel) / static_cast<float>(levels) : 0.0f, false);
    if (comingSoonText) comingSoonText->text = lm.Word(ComingSoonId);
    if (lockedText) lockedText->text = lm.Word(LockedId);
    if (comingSoonObject) comingSoonObject->SetActive(world.IsComingSoon);
    // A world still to come has no levels to count.
    if (progressBarSlider) progressBarSlider->Owner().SetActive(!world.IsComingSoon);
    // The veil and the ribbon never show together: world 2 is veiled when it is not coming soon,
    // and carries only the ribbon when it is. World 0 is never veiled.
    if (lockedObject) lockedObject->SetActive(IsLocked(index, world.IsComingSoon));
}

/*
 * Shows the campaign's worlds as a centred row of cards. OnInstall builds one card per configured
 * world, once; showing the panel then refills the same cards from the config and the saved active
 * levels, so the context must be installed before SetActive(true). Closing goes through Close,
 * which tells the owner by OnClosed.
 */
#include "game/ui/campaign/CampaignWorldMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/modes/CampaignConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/campaign/CampaignWorldMapItem.h"
#include "game/ui/ModeMenus.h"

namespace {
// Distance between the centres of neighbouring cards: three worlds stand at -470, 0 and 470, two
// at -235 and 235.
constexpr float kCardSpacing = 470.0f;
}  // namespace

CampaignWorldMap* CampaignWorldMap::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // Hidden from the start, so IsOpen is false until the first SetActive(true).
    root->SetActive(false);
    return root->AddComponent<CampaignWorldMap>();
}

void CampaignWorldMap::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Back", &backButton);
    bind.Bind("SafeArea/Back/Label", &backButtonText);
    bind.Bind("SafeArea/Header/Title", &titleText);
    bind.BindObject("SafeArea/Worlds", &_itemsRow);
}

void CampaignWorldMap::OnInstall() {
    BindClicked(backButton, *_globalContext, [this] { Close(); });
    engine::ui::BackPresses(Owner(), backButton);
    MakeItems();
}

void CampaignWorldMap::MakeItems() {
    if (!_itemsRow) return;
    const size_t worlds = _globalContext->CampaignConfig->CampaignWorlds.size();
    for (size_t i = 0; i < worlds; ++i) {
        engine::GameObject* obj = engine::ui::InstantiateScreen(*_itemsRow, CampaignWorldMapItem::TemplateName);
        // A card that can't be built ends the row; Items keeps those made before it, and SetActive
        // goes by its size.
        if (!obj) return;
        obj->SetName("World" + std::to_string(i));
        // The cards side by side, centred.
        if (auto* rect = obj->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(worlds - 1) / 2) * kCardSpacing;
        auto* item = obj->AddComponent<CampaignWorldMapItem>();
        // Must come before SetData, which skips the widgets that are still null.
        item->Bind();
        Items.push_back(item);
    }
}

void CampaignWorldMap::SetActive(bool isActive) {
    if (isActive) {
        const LM& lm = *_globalContext->LM;
        if (backButtonText) backButtonText->text = ModeMenus::BackText(lm);
        if (titleText) titleText->text = lm.Word(TitleId);
        const std::vector<CampaignWorld>& worlds = _globalContext->CampaignConfig->CampaignWorlds;
        // This list may be shorter than the campaign: with three worlds and only {7} saved, the
        // cards get 7, 0 and 0.
        const std::vector<int>& active = _globalContext->GlobalDataManager->Model.ActiveLevelByWorld;
        for (size_t i = 0; i < Items.size() && i < worlds.size(); ++i)
            Items[i]->SetData(lm, worlds[i], static_cast<int>(i), i < active.size() ? active[i] : 0);
    }
    UIView::SetActive(isActive);
}

// Hides first, so IsOpen is already false when OnClosed runs. A plain SetActive(false) does not
// call OnClosed.
void CampaignWorldMap::Close() {
    SetActive(false);
    if (OnClosed) OnClosed();
}

// Also false while a parent, such as the campaign menu, is hidden.
bool CampaignWorldMap::IsOpen() const { return Owner().ActiveInHierarchy(); }

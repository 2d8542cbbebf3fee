/*
 * Runs the window that previews a campaign level before it is started. Create builds it hidden,
 * OnAttach finds its widgets and OnInstall wires the buttons. ActivateLevelSelector then fills it
 * for one level and shows it, remembering the id that Play later hands to the map controller. The
 * global context has to be installed before activation, since the texts are read through it.
 */
#include "game/ui/campaign/CampaignLevelSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/modes/map/CampaignMapController.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/ModeMenus.h"

CampaignLevelSelector* CampaignLevelSelector::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // Hidden before the component is added, so the window stays unseen until a level is chosen.
    root->SetActive(false);
    return root->AddComponent<CampaignLevelSelector>();
}

std::string CampaignLevelSelector::Title(const std::string& levelWord, int id) {
    // Ids count from zero while players count from one: id 0 reads as level 1.
    return levelWord + " " + std::to_string(id + 1);
}

void CampaignLevelSelector::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string window = "Window/";
    bind.Bind(window + "Header/Title", &titleText);
    bind.Bind(window + "Play", &playButton);
    bind.Bind(window + "Play/Label", &playButtonText);
    bind.Bind(window + "Exit", &exitButton);
    bind.BindObject(window + "Boss", &bossObject);
    bind.Bind(window + "Boss/Plate/Text", &bossText);
    bind.BindObject(window + "Swords", &swordsObject);
    // Sized before binding, because the loop passes the address of each element and a later resize
    // could move them.
    starImages.assign(STARS, nullptr);
    for (int i = 0; i < STARS; ++i) bind.Bind(window + "Stars/Star" + std::to_string(i), &starImages[i]);
}

void CampaignLevelSelector::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    BindClicked(playButton, ctx, [this] { Play(); });
    BindClicked(exitButton, ctx, [this] { Close(); });
    // The back action goes through the exit button, so it ends in Close as a press does.
    engine::ui::BackPresses(Owner(), exitButton);
}

void CampaignLevelSelector::ActivateLevelSelector(int id, CampaignType type, int starsRecieved) {
    _levelId = id;
    const bool boss = type == CampaignType::Boss;
    if (bossObject) bossObject->SetActive(boss);
    if (swordsObject) swordsObject->SetActive(!boss);
    for (int i = 0; i < static_cast<int>(starImages.size()); ++i)
        if (starImages[i]) starImages[i]->sprite = starSprites[i < starsRecieved ? 1 : 0];
    const LM& lm = *_globalContext->LM;
    if (bossText) bossText->text = lm.Word(BossId);
    if (playButtonText) playButtonText->text = ModeMenus::GoBattleText(lm, GlobalConstants::ENERGY_CAMPAIGN_MODE_COST, PlayId);
    if (titleText) titleText->text = Title(lm.Word(TitleId), id);
    SetActive(true);
}

void CampaignLevelSelector::Play() {
    GlobalContext& ctx = *_globalContext;
    ctx.AudioManager->PlayClip(ctx.AudioConfig->CampaignInTheBattle);
    // Without a live map controller the press plays its sound and starts nothing. The window is
    // not closed here either way.
    if (CampaignMapController* controller = ctx.CampaignMapManager->Controller.get())
        controller->TryToStartCampaignLevel(_levelId);
}

void CampaignLevelSelector::Close() {
    SetActive(false);
    // Called after hiding, so a listener that asks IsOpen already gets false. The callback is
    // optional.
    if (OnClosed) OnClosed();
}

// Reads the hierarchy rather than a flag of its own, so a hidden parent also counts as closed.
bool CampaignLevelSelector::IsOpen() const { return Owner().ActiveInHierarchy(); }

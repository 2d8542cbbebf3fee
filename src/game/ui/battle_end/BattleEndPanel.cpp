/*
 * Fills and plays the panel that closes a battle. Each kind of end has its own Set method, and
 * these share one path: Begin plays the sound and picks the visible parts, SetTexts writes the
 * labels, and Open shows the panel and starts its animation. When the opening ends,
 * OnStartAnimationEnded starts the experience count, the stars and the idle motion. _state,
 * _playStars, starsRecieved and _preparedExp carry the data from the Set methods to that later
 * step. Hiding stops whatever is still running.
 */
#include "game/ui/battle_end/BattleEndPanel.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/ui/battle/BackWorks.h"
#include "game/ui/battle_end/PanelIdleAnimation.h"
#include "game/ui/battle_end/RewardLine.h"
#include "game/ui/battle_end/StarsHolderController.h"
#include "game/ui/samples/LocalizedSampleScreen.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kStars = 3;

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetShown(engine::ui::Button* button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

std::string Shown(const engine::ui::Text* text) { return text ? text->text : std::string(); }

}  // namespace

// Level ids count from 0 and the title from 1, so id 0 reads as level 1.
std::string BattleEndPanel::LevelTitle(const std::string& levelWord, int levelId) {
    return levelWord + " " + std::to_string(levelId + 1);
}

// The price is read from ENERGY_CAMPAIGN_MODE_COST, so the label follows a change of that
// constant.
std::string BattleEndPanel::RetryText(const std::string& retryWord) {
    return retryWord + " " + StringExtentions::GetCurrencyTextSprite(Icons::Energy) +
           std::to_string(GlobalConstants::ENERGY_CAMPAIGN_MODE_COST);
}

std::string BattleEndPanel::ExpTitle(int addedExp, const std::string& expWord) {
    return "+" + std::to_string(addedExp) + " " + expWord;
}

// Two lines: the word in yellow, then the skull icon directly followed by the number.
std::string BattleEndPanel::KillsTitle(const std::string& killsWord, int kills) {
    return StringExtentions::GetColorStartTag(TextColor::Yellow) + killsWord + StringExtentions::GetColorEndTag() +
           "\n" + StringExtentions::GetCurrencyTextSprite(Icons::Skull, RESULT_ICON_SIZE) + std::to_string(kills);
}

std::string BattleEndPanel::RatingTitle(const std::string& ratingWord, int ratingBefore, int ratingAfter, bool isWin) {
    const TextColor after = isWin ? TextColor::Green : TextColor::ChineseRed;
    return StringExtentions::GetColorStartTag(TextColor::Yellow) + ratingWord + StringExtentions::GetColorEndTag() +
           "\n" + std::to_string(ratingBefore) + StringExtentions::GetCurrencyTextSprite(Icons::Arrow, RATING_ARROW_SIZE) +
           StringExtentions::GetColorStartTag(after) + std::to_string(ratingAfter) + StringExtentions::GetColorEndTag();
}

// The same template serves both the win and the defeat panel, and name decides which it becomes.
// It must not be null, since a std::string is made from it.
BattleEndPanel* BattleEndPanel::Create(engine::GameObject& parent, const char* name) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    // The name outlives this call as the panel's kind: IsWinPanel compares it with WinName to
    // choose the idle animation. Renaming the object later would change that choice.
    root->SetName(name);
    // The defeat panel's banner is the torn slate one, with no golden light behind it.
    if (std::string(name) == DefeatName) {
        if (engine::GameObject* plate = root->Find("Window/Banner/Plate"))
            if (auto* image = plate->GetComponent<engine::ui::Image>()) image->sprite = "ui/battle_end/defeat_banner";
        if (engine::GameObject* rays = root->Find("Window/Banner/Rays")) rays->SetActive(false);
    }
    return root->AddComponent<BattleEndPanel>();
}

// Besides binding the template's widgets, this adds the star and banner components in code and
// hands them the objects they animate. Without a Stars or Banner object the matching pointer is
// not set here, and the later uses check for null.
void BattleEndPanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string w = "Window/";
    bind.Bind("Window", &currentAnimator);
    bind.Bind(w + "Banner/EndLabel", &endLabelText);
    bind.Bind(w + "LevelText", &levelText);
    bind.Bind(w + "ResultTitle/Text", &resultTitleText);
    bind.BindObject(w + "TwoPlayers", &twoPlayersStarGo);
    bind.Bind(w + "TwoPlayers/Star/Number", &twoPlayersNumberText);
    bind.Bind(w + "TwoPlayers/Description", &twoPlayersDescriptionText);
    bind.BindObject(w + "Exp", &expHolderGo);
    bind.Bind(w + "Exp/Title", &expTitleText);
    bind.Bind(w + "Exp/Row/FromLevel/Text", &expFromLevelText);
    bind.Bind(w + "Exp/Row/ToLevel/Text", &expToLevelText);
    bind.Bind(w + "Exp/Row/Bar/Old", &expBarOldImage);
    bind.Bind(w + "Exp/Row/Bar/New", &expBarNewImage);
    bind.BindObject(w + "Rewards", &rewardsHolderGo);
    bind.Bind(w + "Rewards/Title", &rewardTitleText);
    bind.Bind(w + "Rewards/Line/Text", &rewardsLabelText);
    bind.Bind(w + "Buttons/Retry", &retryButton);
    bind.Bind(w + "Buttons/Retry/Label", &retryButtonText);
    bind.Bind(w + "Buttons/Continue", &continueButton);
    bind.Bind(w + "Buttons/Continue/Label", &continueButtonText);
    bind.Bind(w + "Buttons/ContinueInfinity", &continueInfinityButton);
    bind.Bind(w + "Buttons/ContinueInfinity/Label", &continueButtonInfinityText);

    if (engine::GameObject* stars = Owner().Find(w + "Stars")) {
        starsHolder = stars->AddComponent<StarsHolderController>();
        for (int i = 0; i < kStars; ++i) {
            const std::string star = "Star" + std::to_string(i) + "/";
            engine::GameObject* full = stars->Find(star + "Full");
            // Both lists get an entry for every star, null when the object is missing, so index i
            // means the same star in each.
            starsHolder->starsImages.push_back(full ? &full->GetTransform() : nullptr);
            starsHolder->starsParticles.push_back(stars->Find(star + "Sparkle"));
        }
    }
    if (engine::GameObject* banner = Owner().Find(w + "Banner")) {
        IdleAnimation = banner->AddComponent<PanelIdleAnimation>();
        IdleAnimation->Banner = &banner->GetTransform();
        if (engine::GameObject* rays = banner->Find("Rays")) IdleAnimation->Rays = &rays->GetTransform();
    }
}

void BattleEndPanel::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    if (starsHolder) starsHolder->Install(ctx);
    // The handler holds the context by reference, so the context must outlive the button's
    // handlers.
    Bind(retryButton, [&ctx] { ctx.ScenesManager->Restart(); });
    // The two continue buttons differ in where they lead: a campaign end goes back to the map,
    // every other end to the main menu.
    Bind(continueButton, [this] { Leave(Mode::CampaignMap); });
    Bind(continueInfinityButton, [this] { Leave(Mode::MainMenu); });
    // Escape or B presses the continue on show: the way on from the panel.
    BackWorksFirstOf(Owner(), {continueButton, continueInfinityButton});
}

void BattleEndPanel::Bind(engine::ui::Button* button, std::function<void()> action) {
    BindClicked(button, *_globalContext, std::move(action));
}

bool BattleEndPanel::IsWinPanel() const { return Owner().Name() == WinName; }

std::string BattleEndPanel::Word(int id) const { return _globalContext->LM->Word(id); }

// Hiding first stops the count, the stars and the idle motion, so none of them goes on behind a
// hidden panel. Showing starts none of these; that is left to Open and the end of the opening.
void BattleEndPanel::SetActive(bool isActive) {
    if (!isActive) {
        _expRoutine.Cancel();
        if (starsHolder) starsHolder->ResetAll();
        if (IdleAnimation) IdleAnimation->Stop();
    }
    UIView::SetActive(isActive);
}

// The item check and the lifting of the pause come before the switch, so they run again on a
// second press after a refused one.
void BattleEndPanel::Leave(Mode mode) {
    GlobalContext& ctx = *_globalContext;
    ctx.GlobalDataManager->Controller.CheckNewItemsOpen();
    ctx.ScenesManager->SetPause(false);
    // The UI state that the switch leaves hides the panel; a switch refused by the
    // quick-switch guard leaves it up, so the player still has a way on.
    ctx.ScenesManager->ActivateGameMode(mode);
}

// The common first step of every end. The state is set before the texts and Open, so the right
// buttons and sections are already chosen when the panel appears.
void BattleEndPanel::Begin(const AudioClip& sound, BattleEndPanelState state) {
    _globalContext->AudioManager->PlayClip(sound);
    SetState(state);
}

// The level and result strings arrive finished, while the end label is looked up by id. Both
// continue buttons get the same word, because SetState decides which one is visible.
void BattleEndPanel::SetTexts(int endLabelId, const std::string& level, const std::string& result) {
    const LM& lm = *_globalContext->LM;
    if (endLabelText) endLabelText->text = lm.Word(endLabelId);
    if (levelText) levelText->text = level;
    if (resultTitleText) resultTitleText->text = result;
    if (continueButtonText) continueButtonText->text = lm.Word(ContinueId);
    if (continueButtonInfinityText) continueButtonInfinityText->text = lm.Word(ContinueId);
}

void BattleEndPanel::Open() {
    SetActive(true);
    // Without an animator, or when Play refuses, the follow-up is called directly; otherwise the
    // stars and the idle motion would never start.
    if (!currentAnimator || !currentAnimator->Play("open", [this] { OnStartAnimationEnded(); })) OnStartAnimationEnded();
}

// An infinity run has no winner: it takes the victory sound but the game-over label, and shows its
// kills where the stars would be.
void BattleEndPanel::SetEndInfinityData(int kills, const ExpAddData& expData, const CurrecyAddData& currecyAddData) {
    Begin(_globalContext->AudioConfig->BattleWin, BattleEndPanelState::Infinity);
    _playStars = false;
    if (starsHolder) starsHolder->ResetAll();
    SetTexts(GameOverId, Word(InfinityId), KillsTitle(Word(KillsId), kills));
    Open();
    AddCurrency(currecyAddData);
    SetExpField(expData);
}

void BattleEndPanel::SetWinCampaignData(int levelId, int stars, const ExpAddData& expData,
                                        const CurrecyAddData& currecyAddData) {
    Begin(_globalContext->AudioConfig->BattleWin, BattleEndPanelState::Campaign);
    // Both star fields are set before Open, because the end of the opening reads them and Open may
    // reach that step at once.
    starsRecieved = stars;
    _playStars = true;
    if (starsHolder) starsHolder->ResetAll();
    SetTexts(VictoryId, LevelTitle(Word(LevelId), levelId), "");
    if (retryButtonText) retryButtonText->text = RetryText(Word(RetryId));
    Open();
    AddCurrency(currecyAddData);
    SetExpField(expData);
}

// Shows the stars given in starsRecievedBefore at once, without the landing animation.
// starsRecieved is not updated here, so _playStars has to be false or an older count could be
// played.
void BattleEndPanel::SetLoseCampaignData(int levelId, int starsRecievedBefore, const ExpAddData& expData,
                                         const CurrecyAddData& currecyAddData) {
    Begin(_globalContext->AudioConfig->BattleLose, BattleEndPanelState::Campaign);
    _playStars = false;
    if (starsHolder) starsHolder->SetStarsInstantly(starsRecievedBefore);
    SetTexts(DefeatId, LevelTitle(Word(LevelId), levelId), "");
    if (retryButtonText) retryButtonText->text = RetryText(Word(RetryId));
    Open();
    AddCurrency(currecyAddData);
    SetExpField(expData);
}

void BattleEndPanel::SetWinPvPBattle(int ratingBefore, int ratingAfter, const ExpAddData& expData,
                                     const CurrecyAddData& currecyAddData) {
    SetPvPData(true, ratingBefore, ratingAfter, expData, currecyAddData);
}

void BattleEndPanel::SetLosePvPBattle(int ratingBefore, int ratingAfter, const ExpAddData& expData,
                                      const CurrecyAddData& currecyAddData) {
    SetPvPData(false, ratingBefore, ratingAfter, expData, currecyAddData);
}

// One method for both outcomes: isWin selects the sound, the end label and the colour of the new
// rating. The stars are not touched, since SetState hides their holder in a PvP end.
void BattleEndPanel::SetPvPData(bool isWin, int ratingBefore, int ratingAfter, const ExpAddData& expData,
                                const CurrecyAddData& currecyAddData) {
    const AudioConfig& sounds = *_globalContext->AudioConfig;
    Begin(isWin ? sounds.BattleWin : sounds.BattleLose, BattleEndPanelState::PvP);
    _playStars = false;
    SetTexts(isWin ? VictoryId : DefeatId, Word(PvPId), RatingTitle(Word(RatingId), ratingBefore, ratingAfter, isWin));
    Open();
    AddCurrency(currecyAddData);
    SetExpField(expData);
}

// Like a campaign win, with stars that land one way or another through the same fields, but the
// Tutorial state offers no retry and its continue leads to the main menu.
void BattleEndPanel::SetTutorialEndData(int stars, const ExpAddData& expData, const CurrecyAddData& currecyAddData) {
    Begin(_globalContext->AudioConfig->BattleWin, BattleEndPanelState::Tutorial);
    starsRecieved = stars;
    _playStars = true;
    if (starsHolder) starsHolder->ResetAll();
    SetTexts(VictoryId, Word(TutorialId), "");
    Open();
    AddCurrency(currecyAddData);
    SetExpField(expData);
}

void BattleEndPanel::SetTwoPlayerEnd(bool firstPlayerWin) {
    Begin(_globalContext->AudioConfig->BattleWin, BattleEndPanelState::TwoPlayers);
    _playStars = false;
    // This end has no experience section and never calls SetExpField, so steps left from an
    // earlier end must be cleared or the opening's end would start counting them.
    _preparedExp.clear();
    if (starsHolder) starsHolder->ResetAll();
    SetTexts(VictoryId, Word(TwoPlayersId), "");
    const std::string winner = firstPlayerWin ? "1" : "2";
    // The winner's number and the colour tags are passed as arguments, so the localized sentence
    // decides where they stand.
    if (twoPlayersDescriptionText)
        twoPlayersDescriptionText->text =
            FormatText(Word(TwoPlayersWinnerId), {winner, StringExtentions::GetColorStartTag(TextColor::Yellow),
                                                  StringExtentions::GetColorEndTag()});
    if (twoPlayersNumberText) twoPlayersNumberText->text = _globalContext->LM->Decorate(winner);
    Open();
}

// Derives every section's visibility from the state alone, so nothing carries over from an earlier
// end. Exactly one continue button is on: the campaign's own, or the other one for the remaining
// states. The result text is switched through its parent, which takes the whole title block with
// it.
void BattleEndPanel::SetState(BattleEndPanelState state) {
    _state = state;
    const bool campaign = state == BattleEndPanelState::Campaign;
    const bool twoPlayers = state == BattleEndPanelState::TwoPlayers;
    SetShown(retryButton, campaign);
    SetShown(continueButton, campaign);
    SetShown(continueInfinityButton, !campaign);
    if (starsHolder) SetShown(&starsHolder->Owner(), campaign || state == BattleEndPanelState::Tutorial);
    SetShown(twoPlayersStarGo, twoPlayers);
    SetShown(expHolderGo, !twoPlayers);
    SetShown(rewardsHolderGo, !twoPlayers);
    // The result (the kills, the ratings) stands where the stars would.
    if (resultTitleText) SetShown(resultTitleText->Owner().Parent(),
                                  state == BattleEndPanelState::Infinity || state == BattleEndPanelState::PvP);
}

void BattleEndPanel::AddCurrency(const CurrecyAddData& currecyAddData) {
    const LM& lm = *_globalContext->LM;
    if (rewardTitleText) rewardTitleText->text = lm.Word(RewardId);
    if (rewardsLabelText) rewardsLabelText->text = lm.Decorate(RewardLine(currecyAddData));
}

// Prepares the count without running it. A count still going is cancelled before its steps are
// replaced, and the steps then wait in _preparedExp for the end of the opening.
void BattleEndPanel::SetExpField(const ExpAddData& expData) {
    const LM& lm = *_globalContext->LM;
    if (expFromLevelText) expFromLevelText->text = lm.Decorate(std::to_string(expData.PreviousLevel));
    if (expTitleText) expTitleText->text = ExpTitle(expData.AddedExp, lm.Word(ExpId));
    _expRoutine.Cancel();
    _preparedExp = ExpBarSteps(expData);
    // The bar stands at the old experience until the opening has played.
    if (!_preparedExp.empty()) {
        // A copy, so zeroing the new bar here leaves the first prepared step intact for the real
        // count.
        ExpBarStep start = _preparedExp.front();
        start.NewBar = 0.0f;
        ApplyExpStep(start);
    }
}

// Runs once the opening has played, or directly from Open when there is no animation. An empty
// _preparedExp means no count.
void BattleEndPanel::OnStartAnimationEnded() {
    _expRoutine.Cancel();
    if (!_preparedExp.empty()) _expRoutine = _globalContext->Platform->Routines->Start(ExpRoutine(_preparedExp));
    const bool hasStars = starsHolder && (_state == BattleEndPanelState::Campaign || _state == BattleEndPanelState::Tutorial);
    // Both tests are needed: the state says whether stars are visible, _playStars whether they
    // should land now. A campaign defeat has the first without the second.
    if (hasStars && _playStars) starsHolder->PlayStarsAnimation(starsRecieved);
    // The idle motion goes by the panel's name, not its state, so an end shown on the defeat panel
    // gets the defeat motion whatever its kind.
    if (IdleAnimation) IdleAnimation->Play(IsWinPanel() ? VictoryIdle : DefeatIdle);
}

// Draws one moment of the count: both level numbers, the scale of the next level's number and the
// two bars, old and newly gained. It writes every value outright, so a step does not depend on the
// one before.
void BattleEndPanel::ApplyExpStep(const ExpBarStep& step) {
    const LM& lm = *_globalContext->LM;
    if (expFromLevelText) expFromLevelText->text = lm.Decorate(std::to_string(step.FromLevel));
    if (expToLevelText) {
        expToLevelText->text = lm.Decorate(std::to_string(step.ToLevel));
        expToLevelText->Owner().GetTransform().localScale = {step.ToLevelScale, step.ToLevelScale};
    }
    if (expBarOldImage) expBarOldImage->SetValue(step.OldBar, false);
    if (expBarNewImage) expBarNewImage->SetValue(step.NewBar, false);
}

// The steps are taken by value because the routine sleeps between them; a reference to
// _preparedExp could see it replaced or cleared in the meantime.
engine::Routine BattleEndPanel::ExpRoutine(std::vector<ExpBarStep> steps) {
    for (const ExpBarStep& step : steps) {
        ApplyExpStep(step);
        // The wait follows the last step too, so a count of n steps lasts about n times
        // EXP_STEP_SECONDS.
        co_await engine::WaitForSeconds(EXP_STEP_SECONDS);
    }
    // The last step may leave the number enlarged, so a count that runs to its end puts it back to
    // normal size.
    if (expToLevelText) expToLevelText->Owner().GetTransform().localScale = {1.0f, 1.0f};
}

// Hidden sections keep their old text, so the result, experience title, reward and winner are
// reported only while active in the hierarchy, and as empty otherwise. The star count drops to 0
// the same way. The level numbers and the bar are reported whether visible or not.
void BattleEndPanel::DescribeState(nlohmann::ordered_json& facts) const {
    facts["State"] = std::string(EnumName(_state));
    facts["EndLabel"] = Shown(endLabelText);
    facts["LevelText"] = Shown(levelText);
    facts["ResultTitle"] = resultTitleText && resultTitleText->Owner().ActiveInHierarchy() ? Shown(resultTitleText) : "";
    facts["Stars"] = starsHolder && starsHolder->Owner().ActiveInHierarchy() ? starsHolder->StarsLanded() : 0;
    facts["StarsLanding"] = starsHolder && starsHolder->IsPlaying();
    facts["ExpTitle"] = expHolderGo && expHolderGo->ActiveInHierarchy() ? Shown(expTitleText) : "";
    facts["ExpFromLevel"] = Shown(expFromLevelText);
    facts["ExpToLevel"] = Shown(expToLevelText);
    facts["ExpBar"] = expBarNewImage ? expBarNewImage->Value() : 0.0f;
    facts["ExpCounting"] = IsExpRunning();
    facts["RewardLine"] = rewardsHolderGo && rewardsHolderGo->ActiveInHierarchy() ? Shown(rewardsLabelText) : "";
    // The two-players end's line naming the winner ("" in every other end).
    facts["Winner"] = twoPlayersDescriptionText && twoPlayersDescriptionText->Owner().ActiveInHierarchy()
                          ? Shown(twoPlayersDescriptionText)
                          : "";
    facts["IdleAnimation"] = IdleAnimation ? IdleAnimation->Playing() : std::string();
}

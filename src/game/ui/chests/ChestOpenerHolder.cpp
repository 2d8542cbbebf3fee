/*
 * Plays the opening of a chest and then offers the next one. The chest controller's OnChestOpened
 * event starts it: a single piece runs one Opening routine, while several go into _chain and are
 * shown by repeated ShowNext and Opening rounds. Each Opening ends in OnEndStartAnimation, which
 * goes on with the chain while _chainCounter is above zero and otherwise brings up the offer.
 * _chainCounter is shared by all these steps, and any change of UI state sets it to zero, so a
 * chain may only be counted after the state has been switched.
 */
#include "game/ui/chests/ChestOpenerHolder.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/ui/StateMachine.h"
#include "game/ui/inventory/InventoryItem.h"
#include "game/ui/inventory/ItemTexts.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {
// Seconds between two moves of the shaking chest, its furthest offset to either side, and the
// shake time for a chain piece, half of SHAKE_SECONDS.
constexpr float kShakeStep = 0.05f;
constexpr float kShakeUnits = 7.0f;
constexpr float kChainShake = 0.3f;
}  // namespace

ChestOpenerHolder* ChestOpenerHolder::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    root->SetActive(false);
    return root->AddComponent<ChestOpenerHolder>();
}

void ChestOpenerHolder::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("SafeArea/Stage/Chest", &ChestPicture);
    bind.BindObject("SafeArea/Stage/Glow", &Glow);
    bind.BindObject("SafeArea/Reward", &Reward);
    bind.Bind("SafeArea/Reward/Rank", &RankText);
    bind.Bind("SafeArea/Reward/Name", &NameText);
    bind.Bind("SafeArea/AgainTitle", &AgainTitle);
    bind.Bind("SafeArea/Again", &AgainButton);
    bind.Bind("SafeArea/Again/Label", &AgainLabel);
    bind.Bind("SafeArea/Back", &BackButton);
    bind.Bind("SafeArea/Back/Label", &BackLabel);
    // Without the slot RewardCell stays null, and the reward shows its rank and name only.
    if (engine::GameObject* slot = Owner().Find("SafeArea/Reward/CellSlot")) RewardCell = InventoryItem::Create(*slot);
    engine::ui::BackPresses(Owner(), BackButton);
}

void ChestOpenerHolder::OnInstall() {
    GlobalContext& ctx = *_globalContext;
    _subscriptions.push_back(ctx.ChestsManager->Controller.OnChestOpened.Subscribe([this](ChestItem chest, const std::vector<ArmorModel>& pieces) { OnChestOpened(chest, pieces); }));
    // Leaving or entering a state ends a chain: an Opening still running then finishes with the
    // offer and not with another piece.
    _subscriptions.push_back(ctx.StateMachine->OnStateChanged.Subscribe([this] { _chainCounter = 0; }));
    BindClicked(BackButton, ctx, [this, &ctx] {
        // Cancelled before the state changes, so the routine does not go on to show a reward or
        // the offer after the player has left.
        _routine.Cancel();
        ctx.StateMachine->SetState(State::ChestsMenu);
    });
    // Added to OnClick directly and not through BindClicked, because the click sound depends on
    // the payment: it is played here only for a priced opening. The payment is read before
    // OnClickChest starts the opening.
    if (AgainButton) AgainButton->OnClick.Add([this, &ctx] {
            if (ctx.ChestsManager->Controller.NextOpening(_chest).Payment == ChestPayment::Price)
                ctx.AudioManager->PlayButtonClick();
            ctx.ChestsManager->Controller.OnClickChest(_chest);
        });
}

void ChestOpenerHolder::OnChestOpened(ChestItem chest, const std::vector<ArmorModel>& pieces) {
    // Stored before anything else, as the offer and the open-again button work from it later.
    _chest = chest;
    if (BackLabel) BackLabel->text = _globalContext->LM->Decorate("< ") + _globalContext->LM->Word(BackId);
    if (pieces.size() > 1) return StartAnimationChain(pieces);
    const ChestData* data = _globalContext->ChestsConfig->FindChest(chest);
    // An unknown chest or an empty result starts no animation.
    if (!data || pieces.empty()) return;
    SetChest(data->ClosedSprite, data->OpenedSprite);
    SetReward(pieces.front());
    _routine = _globalContext->Platform->Routines->Start(Opening(SHAKE_SECONDS));
}

void ChestOpenerHolder::SetChest(const std::string& closed, const std::string& opened) {
    ShowAgain(false);
    _globalContext->AudioManager->PlayClip(_globalContext->AudioConfig->ChestOpen);
    if (ChestPicture) ChestPicture->sprite = closed;
    // Kept for ChangeChestToOpen, which puts it on the picture once the shake is over.
    _opened = opened;
    if (Reward) Reward->SetActive(false);
    if (Glow) Glow->SetActive(false);
}

void ChestOpenerHolder::ChangeChestToOpen() {
    if (ChestPicture) ChestPicture->sprite = _opened;
}

void ChestOpenerHolder::SetReward(const ArmorModel& piece) {
    // A single reward ends any chain left over. ShowNext must therefore call SetRewardInternal, or
    // the chain would stop after its first piece.
    _chainCounter = 0;
    SetRewardInternal(piece);
}

void ChestOpenerHolder::SetRewardInternal(const ArmorModel& piece) {
    GlobalContext& ctx = *_globalContext;
    _shown = piece;
    // A piece missing from the config gets an empty icon and name, but its rank still shows.
    const ArmorData* data = ctx.ArmorConfig->FindArmor(piece.Name);
    if (RewardCell)
        RewardCell->SetItem(piece.ID, data ? data->Icon : std::string(), nullptr, InventoryState::Armors, piece.Rank,
                            ItemTexts::LevelLabel(ctx, 1), InventoryItemState::Normal);
    if (RankText) RankText->text = ItemTexts::InRankColor(ctx, piece.Rank, ItemTexts::RankName(ctx, piece.Rank));
    if (NameText) NameText->text = ItemTexts::InRankColor(ctx, piece.Rank, data ? ctx.LM->Word(data->LocalizationNameID) : "");
}

engine::Routine ChestOpenerHolder::Opening(float shake) {
    _animating = true;
    engine::ui::RectTransform* chest = ChestPicture ? &ChestPicture->GetRect() : nullptr;
    const engine::Vec2 home = chest ? chest->anchoredPosition : engine::Vec2{};
    for (float t = 0.0f; t < shake; t += kShakeStep) {
        if (chest) chest->anchoredPosition = {home.x + kShakeUnits * std::sin(t * 80.0f), home.y};
        co_await engine::WaitForSecondsRealtime(kShakeStep);
    }
    // The last move usually leaves the chest off centre, so it is put back exactly.
    if (chest) chest->anchoredPosition = home;
    ChangeChestToOpen();
    if (Glow) Glow->SetActive(true);
    if (Reward) {
        Reward->SetActive(true);
        if (auto* pop = Reward->GetComponent<engine::ui::PanelAnimator>()) pop->Play("open");
    }
    // ShowNext has already counted the current piece off, so the last piece of a chain waits
    // REVEAL_SECONDS like a single one.
    co_await engine::WaitForSecondsRealtime(_chainCounter > 0 ? CHAIN_STEP_SECONDS : REVEAL_SECONDS);
    _animating = false;
    // Stays the last step: in a chain it starts the next Opening and stores it in _routine in
    // place of this one.
    OnEndStartAnimation();
}

void ChestOpenerHolder::OnEndStartAnimation() {
    if (_chainCounter > 0) return ShowNext();
    ShowAgainOffer();
}

void ChestOpenerHolder::StartAnimationChain(const std::vector<ArmorModel>& pieces) {
    ShowAgain(false);
    StateMachine& states = *_globalContext->StateMachine;
    // Switched before the counter is set, because the OnStateChanged handler sets _chainCounter to
    // zero and would wipe out the new chain.
    if (states.CurrentState != State::ChestOpener) states.SetState(State::ChestOpener);
    _chain = pieces;
    _chainCounter = static_cast<int>(pieces.size());
    ShowNext();
}

void ChestOpenerHolder::ShowNext() {
    if (_chainCounter <= 0) return;
    // Counted down before use, so the counter is also the index: ten pieces are shown from
    // _chain[9] down to _chain[0]. The chest pictures come from DiamondChestX10 whatever _chest
    // holds.
    _chainCounter -= 1;
    const ChestData* bundle = _globalContext->ChestsConfig->FindChest(ChestItem::DiamondChestX10);
    if (bundle) SetChest(bundle->ClosedSprite, bundle->OpenedSprite);
    SetRewardInternal(_chain[static_cast<size_t>(_chainCounter)]);
    _routine = _globalContext->Platform->Routines->Start(Opening(kChainShake));
}

void ChestOpenerHolder::ShowAgain(bool shown) {
    if (AgainTitle) AgainTitle->Owner().SetActive(shown);
    if (AgainButton) AgainButton->Owner().SetActive(shown);
}

void ChestOpenerHolder::ShowAgainOffer() {
    GlobalContext& ctx = *_globalContext;
    const LM& lm = *ctx.LM;
    const ChestData* data = ctx.ChestsConfig->FindChest(_chest);
    // Without config data the offer stays hidden, as SetChest or StartAnimationChain left it.
    if (!data) return;
    // Asked after the opening, so the label tells what the next tap will use.
    const ChestOpening next = ctx.ChestsManager->Controller.NextOpening(_chest);
    if (AgainTitle) AgainTitle->text = lm.Word(AgainTitleId);
    std::string label;
    if (next.Payment == ChestPayment::Free) {
        label = lm.Word(FreeId);
    } else if (next.Payment == ChestPayment::Stock) {
        // With 3 in stock this gives the stock word, a colon and 3, and the open word on the line
        // below.
        label = FormatText("{0}: {1}\n{2}", {lm.Word(StockId), lm.Decorate(std::to_string(next.Stock)), lm.Word(OpenId)});
    } else {
        // Any payment other than Free or Stock ends up here. With a JewelsCost of 100 and a next
        // price of 80, a small struck-out 100 stands above a larger 80; when both are 100, a
        // single price is shown.
        const std::string icon = StringExtentions::GetCurrencyTextSprite(
            next.Currency == CurrencyType::Gold ? Icons::Gold : Icons::Jewels, PriceIconSize);
        // The first opening's price struck through above the one this tap pays.
        label = next.Price == data->JewelsCost
                    ? icon + lm.Decorate(std::to_string(next.Price))
                    : FormatText("<s><size=80%>{0}{1}</size></s>\n<size=110%>{2}{3}</size>",
                                 {icon, lm.Decorate(std::to_string(data->JewelsCost)), icon,
                                  lm.Decorate(std::to_string(next.Price))});
    }
    if (AgainLabel) AgainLabel->text = label;
    // Shown only once the texts are set, so an old label never appears.
    ShowAgain(true);
}

void ChestOpenerHolder::DescribeState(nlohmann::ordered_json& facts) const {
    facts["Chest"] = std::string(EnumName(_chest));
    facts["Shown"] = {{"ID", _shown.ID}, {"Name", std::string(EnumName(_shown.Name))}, {"Rank", std::string(EnumName(_shown.Rank))}};
    // Does not count the piece on show: it reads 9 during the first of ten.
    facts["ChainLeft"] = _chainCounter;
    facts["Animating"] = _animating;
}

/*
 * Shows a fighter's held weapon and the next ones from its queue on a row of sliding cards.
 * InstallPlayer ties the strip to a fighter and schedules ApplyDefault, which lays out all cards
 * from scratch; after that OnPlayerWeaponChanged moves each card one slot per weapon change and
 * gives new content just to the card that re-enters. Both read the live queue from its back, where
 * the next weapon is. The strip can come from a template, with paths resolved in OnInstall, or
 * from CreateWeaponsScrollView, which sets the pointers itself.
 */
#include "game/combat/queue/WeaponsScrollView.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/combat/queue/WeaponsQueueItem.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"

WeaponsScrollView::~WeaponsScrollView() = default;

void WeaponsScrollView::OnInstall() {
    engine::GameObject& obj = Owner();
    // Filled only when empty, so a strip built in code keeps its slots. A path that finds nothing
    // still adds a null, which keeps each index equal to its slot number.
    if (ItemPositions.empty())
        for (const std::string& path : SlotPaths) {
            engine::GameObject* slot = obj.Find(path);
            ItemPositions.push_back(slot ? slot->GetComponent<engine::ui::RectTransform>() : nullptr);
        }
    if (Items.empty())
        for (const std::string& path : CardPaths) {
            engine::GameObject* card = obj.Find(path);
            Items.push_back(card ? card->GetComponent<WeaponsQueueItem>() : nullptr);
        }
    auto rect = [&obj](const std::string& path) -> engine::ui::RectTransform* {
        engine::GameObject* at = path.empty() ? nullptr : obj.Find(path);
        return at ? at->GetComponent<engine::ui::RectTransform>() : nullptr;
    };
    if (!_itemBack) _itemBack = rect(BackPath);
    if (!_itemPointer) _itemPointer = rect(PointerPath);
    for (WeaponsQueueItem* card : Items) {
        if (!card) continue;
        // Set before Install, because the card's OnInstall places it through ParentView and the
        // slots gathered above.
        card->ParentView = this;
        card->Install(*_globalContext);
    }
    MarkersToHand();
}

void WeaponsScrollView::InstallPlayer(PlayerModel& player, ThrowObjectsManager& throwObjectsManager) {
    // Dropped first, so that changes of an earlier fighter no longer slide this strip. The fighter
    // and the manager are kept as plain pointers and have to stay alive while the strip uses them.
    _weaponChanged.Reset();
    _currentPlayer = &player;
    _throwObjectsManager = &throwObjectsManager;
    _weaponChanged = player.OnWeaponChanged.Subscribe([this] { OnPlayerWeaponChanged(); });
    SetDefaultInstant(true);
}

void WeaponsScrollView::Dispose() {
    _weaponChanged.Reset();
    // A refresh still waiting out its delay would otherwise lay out the cards after the strip was
    // disposed of.
    _refresh.Cancel();
    for (WeaponsQueueItem* card : Items)
        if (card) card->Dispose();
}

// Null until InstallPlayer has run or while the manager has no queue model. Points at the model's
// own list, not a copy, so each call sees the current names.
const std::vector<ThrowObjectName>* WeaponsScrollView::Queue() const {
    if (!_throwObjectsManager || !_throwObjectsManager->QueueModel) return nullptr;
    return &_throwObjectsManager->QueueModel->PreparedQueue;
}

bool WeaponsScrollView::ShowWeapon(WeaponsQueueItem& card, ThrowObjectName name) const {
    if (!_globalContext) return false;
    const ThrowObjectModel* record = _globalContext->InventoryManager->Model.GetWeapon(name);
    // The card is left as it was, with its former icon and rank, when the inventory has no record
    // of the weapon.
    if (!record) return false;
    std::string icon;
    const auto& catalogue = _globalContext->ThrowObjectsConfig->ThrowObjectsByName;
    if (auto entry = catalogue.find(name); entry != catalogue.end()) icon = entry->second.Icon;
    const bool twoPlayers = BattleQueriesOf(*_globalContext).GetCurrentMode() == Mode::TwoPlayers;
    card.SetWeapon(icon, twoPlayers ? Rank::Common : record->Rank);
    return true;
}

void WeaponsScrollView::MarkersToHand() {
    if (ItemPositions.empty() || !ItemPositions.front()) return;
    const engine::Vec2 hand = ItemPositions.front()->anchoredPosition;
    if (_itemBack) _itemBack->anchoredPosition = hand;
    if (_itemPointer) _itemPointer->anchoredPosition = hand;
}

void WeaponsScrollView::SetDefaultInstant(bool withDelay) {
    // Drops a pending delayed layout, so that repeated calls end in one layout.
    _refresh.Cancel();
    if (withDelay && _globalContext) {
        _refresh = _globalContext->Platform->Routines->Start(DefaultAfterDelay());
        return;
    }
    ApplyDefault();
}

engine::Routine WeaponsScrollView::DefaultAfterDelay() {
    // The queue is read after the wait, so the cards show what it holds then, not what it held at
    // the call.
    co_await engine::WaitForSeconds(REFRESH_DELAY);
    ApplyDefault();
}

void WeaponsScrollView::ApplyDefault() {
    const std::vector<ThrowObjectName>* queue = Queue();
    const int count = queue ? static_cast<int>(queue->size()) : 0;
    for (int k = 1; k < CARD_COUNT && k < static_cast<int>(Items.size()); ++k) {
        WeaponsQueueItem* card = Items[k];
        if (!card) continue;
        // Slides leave the cards in rotated order; this puts card k back on slot k, whatever slot
        // it had reached.
        card->SetPositionInstant(k);
        card->SetSelected(false);
        // The next weapon is the last name: with 6 names cards 1, 2 and 3 show indexes 5, 4 and 3.
        // With too few names a card keeps its former icon, and a null queue counts as 0, so it is
        // never dereferenced here.
        if (count - k >= 0) ShowWeapon(*card, (*queue)[count - k]);
    }
    const ThrowObjectBase* held = _currentPlayer ? _currentPlayer->CurrentObject() : nullptr;
    if (held && held->Data && !Items.empty() && Items[0]) {
        WeaponsQueueItem& card = *Items[0];
        if (ShowWeapon(card, held->Data->Name)) {
            card.SetSelected(true);
            card.SetPositionInstant(0);
        }
    }
    MarkersToHand();
}

void WeaponsScrollView::OnPlayerWeaponChanged() {
    const std::vector<ThrowObjectName>* queue = Queue();
    // With nothing in hand or an empty queue the cards stay where they are.
    if (!_currentPlayer || !_currentPlayer->CurrentObject() || !queue || queue->empty()) return;
    const int count = static_cast<int>(queue->size());
    for (int k = static_cast<int>(Items.size()) - 1; k >= 0; --k) {
        WeaponsQueueItem* card = Items[k];
        if (!card) continue;
        // Each card goes by its own target slot, not its index: cards on slots 0, 1, 2, 3 end up
        // bound for 3, 0, 1, 2. A card still sliding steps on from the slot it was heading for.
        if (card->CurrentPosition != 0) {
            card->SetPosition(card->CurrentPosition - 1, false);
            continue;
        }
        // The weapon just thrown: its card comes back in at the end of the line.
        card->SetPositionInstant(WeaponsQueueItem::SLOT_COUNT - 1);
        // The jump to slot 4 above makes that slot the start of this slide; without it the card
        // would travel back across the strip from the hand.
        card->SetPosition(WeaponsQueueItem::SLOW_SLOT, false);
        card->SetSelected(false);
        // Third from the end, the same name ApplyDefault gives to slot 3: index 3 of 6. With fewer
        // than 3 names the old icon stays.
        if (count - 3 >= 0) ShowWeapon(*card, (*queue)[count - 3]);
    }
    MarkersToHand();
}

namespace {

engine::ui::RectTransform* Box(engine::GameObject& obj, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = obj.AddComponent<engine::ui::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

// Sets the slot, card and marker pointers directly, so OnInstall finds them filled and looks up no
// paths. The caller still has to install the strip and give it a fighter.
WeaponsScrollView* CreateWeaponsScrollView(engine::GameObject& parent, bool nextOnTheLeft) {
    constexpr float kCard = 120.0f;
    const float side = nextOnTheLeft ? -1.0f : 1.0f;
    // Going left flips the sign of x, so slot 1 lies at -150 instead of 150. The gaps shrink with
    // the scales: 150, 120, 105, then 95.
    const engine::Vec2 slots[WeaponsQueueItem::SLOT_COUNT] = {
        {0, 0}, {side * 150, 0}, {side * 270, 0}, {side * 375, 0}, {side * 470, 0}};
    const float scales[WeaponsQueueItem::SLOT_COUNT] = {1.0f, 0.85f, 0.75f, 0.65f, 0.5f};
    // Slot 4 has alpha 0, so a card entering from there fades in on its way to slot 3.
    const engine::Color colors[WeaponsQueueItem::SLOT_COUNT] = {
        {255, 255, 255, 255}, {235, 235, 235, 235}, {215, 215, 215, 200}, {195, 195, 195, 160}, {180, 180, 180, 0}};

    engine::GameObject* strip = parent.CreateChild("WeaponsScrollView");
    Box(*strip, {0, 0}, {600, 160});
    auto* view = strip->AddComponent<WeaponsScrollView>();

    engine::GameObject* slotRoot = strip->CreateChild("Slots");
    // Placed and sized like the strip itself, because a slot's anchoredPosition is copied to cards
    // and markers that are children of the strip.
    Box(*slotRoot, {0, 0}, {600, 160});
    for (int i = 0; i < WeaponsQueueItem::SLOT_COUNT; ++i)
        view->ItemPositions.push_back(Box(*slotRoot->CreateChild("Slot" + std::to_string(i)), slots[i], {kCard, kCard}));

    engine::GameObject* back = strip->CreateChild("ItemBack");
    view->_itemBack = Box(*back, slots[0], {kCard + 16, kCard + 16});
    back->AddComponent<engine::ui::Image>("ui/widgets/panel", engine::Color{255, 214, 90, 255});

    for (int k = 0; k < WeaponsScrollView::CARD_COUNT; ++k) {
        engine::GameObject* cardObj = strip->CreateChild("Card" + std::to_string(k));
        Box(*cardObj, slots[k], {kCard, kCard});
        auto* card = cardObj->AddComponent<WeaponsQueueItem>();
        card->Item.Background = cardObj->AddComponent<engine::ui::Image>("ui/widgets/panel_inset");
        engine::GameObject* frame = cardObj->CreateChild("Frame");
        frame->AddComponent<engine::ui::RectTransform>()->Stretch();
        card->Item.Frame = frame->AddComponent<engine::ui::Image>("ui/widgets/icon_badge");
        engine::GameObject* icon = cardObj->CreateChild("Icon");
        icon->AddComponent<engine::ui::RectTransform>()->Stretch(14, 14, 14, 14);
        card->Item.Icon = icon->AddComponent<engine::ui::Image>();
        card->Item.Icon->preserveAspect = true;
        card->_selectionFrame = cardObj->CreateChild("Selection");
        card->_selectionFrame->AddComponent<engine::ui::RectTransform>()->Stretch(-6, -6, -6, -6);
        card->_selectionFrame->AddComponent<engine::ui::Image>("ui/widgets/toggle_box");
        card->_selectionPointer = cardObj->CreateChild("Pointer");
        Box(*card->_selectionPointer, {0, kCard * 0.5f + 18}, {36, 36});
        card->_selectionPointer->AddComponent<engine::ui::Image>("ui/widgets/checkmark");
        // Each card gets the values of all five slots, since in time it passes through every one
        // of them.
        for (int s = 0; s < WeaponsQueueItem::SLOT_COUNT; ++s) {
            card->_posColors[s] = colors[s];
            card->_posScales[s] = scales[s];
        }
        // Makes the card's installation put it on its own slot; the default of 0 would stack all
        // the cards on the hand.
        card->CurrentPosition = k;
        card->SetSelected(false);
        view->Items.push_back(card);
    }

    engine::GameObject* pointer = strip->CreateChild("ItemPointer");
    view->_itemPointer = Box(*pointer, slots[0], {40, 40});
    pointer->AddComponent<engine::ui::Image>("ui/widgets/button_round_red");
    return view;
}

namespace {

// Stores the paths only; the objects they name are looked up in OnInstall. Without "slots" the
// position list stays empty, and the cards and markers get no slot to go to.
bool MakeStrip(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "WeaponsScrollView");
    auto* view = obj.AddComponent<WeaponsScrollView>();
    f.Opt("slots", view->SlotPaths, engine::Entries(WeaponsQueueItem::SLOT_COUNT, WeaponsQueueItem::SLOT_COUNT));
    f.Opt("cards", view->CardPaths, engine::Entries(WeaponsScrollView::CARD_COUNT, WeaponsScrollView::CARD_COUNT));
    f.Opt("back", view->BackPath);
    f.Opt("pointer", view->PointerPath);
    return f.Ok();
}

bool MakeCard(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "WeaponsQueueItem");
    auto* card = obj.AddComponent<WeaponsQueueItem>();
    f.Opt("icon", card->IconPath);
    f.Opt("frame", card->FramePath);
    f.Opt("background", card->BackgroundPath);
    f.Opt("selection", card->SelectionFramePath);
    f.Opt("selectionPointer", card->SelectionPointerPath);
    // One per slot of the strip.
    const auto perSlot = engine::Entries(WeaponsQueueItem::SLOT_COUNT, WeaponsQueueItem::SLOT_COUNT);
    std::vector<engine::Color> colors;
    // Read into a vector first because the card holds a fixed array. The limits ask for exactly
    // five entries, which keeps the copy within that array, and an omitted field leaves the card's
    // defaults.
    if (f.Opt("colors", colors, perSlot)) std::copy(colors.begin(), colors.end(), std::begin(card->_posColors));
    std::vector<float> scales;
    if (f.Opt("scales", scales, engine::Above(0).Entries(perSlot.fewest, perSlot.most)))
        std::copy(scales.begin(), scales.end(), std::begin(card->_posScales));
    return f.Ok();
}

}  // namespace

// MakeStrip and MakeCard are local to this source file, so templates reach them only through the
// names registered here.
void RegisterWeaponsScrollViewComponents() {
    engine::PrefabLibrary::RegisterComponent("WeaponsScrollView", MakeStrip);
    engine::PrefabLibrary::RegisterComponent("WeaponsQueueItem", MakeCard);
}

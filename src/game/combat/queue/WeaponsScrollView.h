#pragma once
// The weapon strip of a battle screen: four cards showing the weapon in hand (slot
// 0) and the next three (slots 1 to 3); slot 4 is where a card enters from. When the
// fighter takes a new weapon every card slides one slot towards the hand and the card
// of the weapon just thrown re-enters from slot 4 with the third-next weapon. Ranks
// show as Common in the two-players mode, whatever the inventory says.
//
// The cards, slots and markers are set in the screen (or made by
// CreateWeaponsScrollView); OnInstall ties the cards to the strip.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/combat/ThrowObjectName.h"
#include "game/core/UIView.h"

#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}
class PlayerModel;
class ThrowObjectsManager;
class WeaponsQueueItem;

class WeaponsScrollView : public UIView {
public:
    static constexpr int CARD_COUNT = 4;
    static constexpr double REFRESH_DELAY = 0.1;

    ~WeaponsScrollView() override;

    std::vector<engine::ui::RectTransform*> ItemPositions;  // five slots
    engine::ui::RectTransform* _itemBack = nullptr;
    engine::ui::RectTransform* _itemPointer = nullptr;
    std::vector<WeaponsQueueItem*> Items;  // four cards
    ThrowObjectsManager* _throwObjectsManager = nullptr;
    PlayerModel* _currentPlayer = nullptr;
    // Template paths below the strip, found at installation.
    std::vector<std::string> SlotPaths, CardPaths;
    std::string BackPath, PointerPath;

    // Follows a fighter: its weapon changes slide the strip. Shows it after a short delay.
    void InstallPlayer(PlayerModel& player, ThrowObjectsManager& throwObjectsManager);
    void OnInstall() override;
    void ForceUpdate() { SetDefaultInstant(false); }
    void ForceUpdateTutorial() { SetDefaultInstant(true); }
    void Dispose();

    // Lays every card on its own slot with the current queue (after 100 ms when withDelay).
    void SetDefaultInstant(bool withDelay);
    void OnPlayerWeaponChanged();

private:
    engine::Routine DefaultAfterDelay();
    void ApplyDefault();
    void MarkersToHand();
    // Shows the weapon on the card when the inventory knows it; false otherwise.
    bool ShowWeapon(WeaponsQueueItem& card, ThrowObjectName name) const;
    const std::vector<ThrowObjectName>* Queue() const;

    engine::Subscription _weaponChanged;
    engine::ScopedRoutine _refresh;
};

// A plain strip under `parent` (a canvas or a panel): five slots in a row, four
// cards, both markers; the next weapons to the right of the one in hand, or to its
// left (the first fighter's strip on a shared screen runs out towards it). Not
// installed.
WeaponsScrollView* CreateWeaponsScrollView(engine::GameObject& parent, bool nextOnTheLeft = false);

// Registers "WeaponsScrollView" and "WeaponsQueueItem" for the battle screens' templates:
//   { "type": "WeaponsScrollView", "slots": [5 paths], "cards": [4 paths],
//     "back": path, "pointer": path }
//   { "type": "WeaponsQueueItem", "icon": path, "frame": path, "background": path,
//     "selection": path, "selectionPointer": path,
//     "colors": [5 x "#RRGGBB[AA]"], "scales": [5 numbers] }
// Paths name objects below the component's own object and are looked up at installation.
void RegisterWeaponsScrollViewComponents();

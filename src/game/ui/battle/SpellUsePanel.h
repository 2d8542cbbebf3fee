#pragma once
// The battle's spell panel: a cast button for each worn spell (at most three, in slot
// order, from the bottom-right corner), with its cooldown shown as a shrinking dark
// cover and the seconds left, and small timers above the fighter while a spell lasts.
// A slot without a spell has no button. Keys 1, 2 and 3 press the buttons; a pad
// reaches them by the D-pad focus.
//
// Shown while a campaign or infinity battle is played: SetPlayer() binds it to the
// first fighter, Dispose() lets go. Built from templates/ui/SpellUsePanel.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"

#include <vector>

namespace engine {
class GameObject;
}
class Player;
class SpellItemView;

class SpellUsePanel : public UIView {
public:
    static constexpr const char* TemplateName = "ui/SpellUsePanel";
    // The fighter's timers float this far (world units) above its helmet point.
    static constexpr float PLAYER_TIMERS_LIFT = 1.8f;

    // Builds the template under `parent` (nullptr, logged, when it is missing).
    static SpellUsePanel* Create(engine::GameObject& parent);

    void OnAttach() override;

    void SetPlayer(Player& player);
    void Dispose();
    void InstallSpells();
    void OnSpellItemClicked(int slot);
    void OnSpellsInfosChanged();

    std::vector<SpellItemView*> Items;        // cast buttons, one per slot
    std::vector<SpellItemView*> ItemsPlayer;  // the timers by the fighter, one per slot
    engine::GameObject* PlayerTimers = nullptr;

    Player* CurrentPlayer() const { return _player; }

private:
    void OnTick();
    void PlaceTimers() const;

    Player* _player = nullptr;
    engine::EventHandle _infoHandle = engine::kNoEventHandle;
    engine::EventHandle _tickHandle = engine::kNoEventHandle;
    std::vector<engine::EventHandle> _clickHandles;
};

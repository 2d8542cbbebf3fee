#pragma once
// The lives of one side of a duel: a heart per life, full while that life is left.
//
// Template: { "type": "LivesBarPvp", "images": [paths of the Images below it, a heart each],
// "sprites": [full, empty] }.
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

class LivesBarPvp : public engine::Component {
public:
    std::vector<engine::ui::Image*> LivesImages;
    std::array<std::string, 2> LivesSprites{"ui/battle_hud/life_full", "ui/battle_hud/life_empty"};
    std::vector<std::string> ImagePaths;

    void SetLiveState(int liveId, bool state);
    // Shows the first `count` hearts of the template's and hides the others (a battle
    // with fewer lives than the bar has hearts).
    void SetSlots(int count);
    // Slot i is full when i < lives.
    void ShowLives(int lives);
    // How many of the shown hearts are full.
    int FullLives() const;
    // How many hearts are shown.
    int ShownSlots() const;

private:
    void FindImages();
};

void RegisterLivesBarPvpComponent();

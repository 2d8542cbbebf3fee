#pragma once
// Builds and tears down one fighter's trajectory: the model (limits from the player
// config; the arc shown only in the tutorial), the aiming controller and the arc view
// (from the template "throw/TrajectoryView", placed at the main menu's fighter
// position until the fighter is activated).
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
}
class GlobalContext;
class PlayerModel;
class CharacterBase;
class TrajectoryModel;
class TrajectoryController;
class TrajectoryView;

class TrajectoryManager {
public:
    static constexpr const char* VIEW_TEMPLATE = "throw/TrajectoryView";

    TrajectoryManager(GlobalContext& globalContext, PlayerModel* playerModel, CharacterBase* playerView);
    ~TrajectoryManager();
    TrajectoryManager(const TrajectoryManager&) = delete;
    TrajectoryManager& operator=(const TrajectoryManager&) = delete;

    std::unique_ptr<TrajectoryModel> Model;
    std::unique_ptr<TrajectoryController> Controller;

    // The arc view, or nullptr once its object is gone.
    TrajectoryView* View() const;

    void Activate() {}
    // Disposes view and controller, drops model and controller, destroys the view.
    void Disable();

private:
    engine::Handle<TrajectoryView> _view;
    GlobalContext& _globalContext;
};

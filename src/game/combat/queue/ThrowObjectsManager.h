#pragma once
// One fighter's weapons: its queue (model and controller) and the hit resolution of
// its throws. Prepare() builds them, Activate() starts the queue, Disable() drops
// everything.
//
// The hit resolution is made through ActiveControllerFactory: the game's
// ActiveThrowObjectsController unless the builder gives another maker.
#include "engine/events/Event.h"
#include "game/core/GuardedEvent.h"

#include <functional>
#include <memory>

class GlobalContext;
class ThrowObjectsQueueModel;
class ThrowObjectsQueueController;

// What a fighter's weapon manager needs of its hit resolution.
class IActiveThrowObjectsController {
public:
    virtual ~IActiveThrowObjectsController() = default;
    virtual void Dispose() = 0;
};

class ThrowObjectsManager {
public:
    static constexpr int QUEUE_LENGTH = 4;
    using ActiveControllerMaker = std::function<std::unique_ptr<IActiveThrowObjectsController>(GlobalContext&)>;

    explicit ThrowObjectsManager(GlobalContext& globalContext, ActiveControllerMaker activeControllerFactory = {});
    ~ThrowObjectsManager();
    ThrowObjectsManager(const ThrowObjectsManager&) = delete;
    ThrowObjectsManager& operator=(const ThrowObjectsManager&) = delete;

    GuardedEvent<> OnActivate{"ThrowObjectsManager.OnActivate"};
    bool Enabled = false;
    std::unique_ptr<ThrowObjectsQueueModel> QueueModel;
    std::unique_ptr<ThrowObjectsQueueController> QueueController;
    std::unique_ptr<IActiveThrowObjectsController> ActiveController;
    ActiveControllerMaker ActiveControllerFactory;

    // A queue of QUEUE_LENGTH, its controller and a new hit resolution.
    void Prepare();
    // Enabled, and OnActivate (the queue makes its first batch).
    void Activate();
    // Disposes the hit resolution, not Enabled, drops the model and both controllers.
    void Disable();

private:
    GlobalContext& _globalContext;
};

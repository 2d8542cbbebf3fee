/*
 * Owns one fighter's weapon queue and hit resolution through a cycle of build, start and tear
 * down. Prepare() has to precede Activate(), since the queue controller made there subscribes to
 * OnActivate and fills the queue when it is raised. A new Prepare() replaces the whole set.
 */
#include "game/combat/queue/ThrowObjectsManager.h"

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/queue/ThrowObjectsQueueController.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"

ThrowObjectsManager::ThrowObjectsManager(GlobalContext& globalContext, ActiveControllerMaker activeControllerFactory)
    : ActiveControllerFactory(activeControllerFactory ? std::move(activeControllerFactory)
                                                      : ActiveControllerMaker(MakeActiveThrowObjectsController)),
      _globalContext(globalContext) {}

ThrowObjectsManager::~ThrowObjectsManager() {
    // The controller unsubscribes from OnActivate, which must still exist then.
    QueueController.reset();
}

void ThrowObjectsManager::Prepare() {
    // The old controller holds a reference to the old model, so it goes before the model is
    // replaced.
    QueueController.reset();
    QueueModel = std::make_unique<ThrowObjectsQueueModel>(QUEUE_LENGTH);
    QueueController = std::make_unique<ThrowObjectsQueueController>(*this, *QueueModel, _globalContext);
    if (ActiveController) ActiveController->Dispose();
    ActiveController = ActiveControllerFactory ? ActiveControllerFactory(_globalContext) : nullptr;
}

void ThrowObjectsManager::Activate() {
    Enabled = true;
    OnActivate.Raise();
}

void ThrowObjectsManager::Disable() {
    // Null when Prepare() has not run or Disable() already has, hence the test.
    if (ActiveController) ActiveController->Dispose();
    Enabled = false;
    ActiveController.reset();
    QueueController.reset();
    QueueModel.reset();
}

/*
 * Builds the chest model before the controller that refers to it, then passes each load on to the
 * model and the controller in turn.
 */
#include "game/economy/chests/ChestsManager.h"

#include "game/core/GlobalContext.h"
#include "game/progress/SaveLoadManager.h"

ChestsManager::ChestsManager(GlobalContext& context)
    : Model(context), Controller(context, Model), _globalContext(context) {
    SubscribeLoader();
}

void ChestsManager::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void ChestsManager::OnLoad() {
    Model.OnLoad();
    Controller.OnLoad();
}

#include "game/economy/chests/ChestsManager.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/progress/SaveLoadManager.h"

ChestsManager::ChestsManager(GlobalContext& context)
    : Model(context), Controller(context, Model), _globalContext(context) {
    SubscribeLoader();
}

void ChestsManager::SubscribeLoader() {
    if (!_globalContext.SaveLoadManager) {
        engine::Log::Error("ChestsManager: no save store; chests won are not kept");
        return;
    }
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void ChestsManager::OnLoad() {
    Model.OnLoad();
    Controller.OnLoad();
}

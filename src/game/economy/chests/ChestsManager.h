#pragma once
// Creates the chests model at start-up and takes part in loading and saving.
#include "game/economy/chests/ChestsModel.h"
#include "game/progress/ILoaderZelvans.h"

class GlobalContext;

class ChestsManager : public ILoaderZelvans {
public:
    explicit ChestsManager(GlobalContext& context);
    ChestsManager(const ChestsManager&) = delete;
    ChestsManager& operator=(const ChestsManager&) = delete;

    ChestsModel Model;

    void SubscribeLoader() override;
    void OnLoad() override { Model.OnLoad(); }
    void SaveCurrentData() override { Model.SaveCurrentData(); }

private:
    GlobalContext& _globalContext;
};

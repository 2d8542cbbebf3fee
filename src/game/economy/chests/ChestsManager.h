#pragma once
// Creates the chests model and its controller (the opening flow) at start-up and takes
// part in loading and saving.
#include "game/economy/chests/ChestsController.h"
#include "game/economy/chests/ChestsModel.h"
#include "game/progress/ILoaderZelvans.h"

class GlobalContext;

class ChestsManager : public ILoaderZelvans {
public:
    explicit ChestsManager(GlobalContext& context);
    ChestsManager(const ChestsManager&) = delete;
    ChestsManager& operator=(const ChestsManager&) = delete;

    ChestsModel Model;
    ChestsController Controller;

    void SubscribeLoader() override;
    void OnLoad() override;
    void SaveCurrentData() override { Model.SaveCurrentData(); }

private:
    GlobalContext& _globalContext;
};

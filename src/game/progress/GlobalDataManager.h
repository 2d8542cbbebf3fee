#pragma once
// The player's progress and settings: creates the progress model, the settings model
// and the rules, in that order (both models subscribe to the load event as they are
// made), and is reached through GlobalContext::GlobalDataManager.
#include "game/progress/GlobalDataController.h"
#include "game/progress/GlobalDataModel.h"
#include "game/progress/SettingsDataModel.h"

class GlobalContext;

class GlobalDataManager {
public:
    explicit GlobalDataManager(GlobalContext& context)
        : Model(context), SettingsModel(context), Controller(context, Model) {}
    GlobalDataManager(const GlobalDataManager&) = delete;
    GlobalDataManager& operator=(const GlobalDataManager&) = delete;

    // Declared in creation order.
    GlobalDataModel Model;
    SettingsDataModel SettingsModel;
    GlobalDataController Controller;
};

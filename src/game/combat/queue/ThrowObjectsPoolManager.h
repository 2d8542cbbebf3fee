#pragma once
// The one pool of thrown weapons of the run (capacity 5 per weapon) and its rules.
#include "game/combat/queue/ThrowObjectsPoolController.h"
#include "game/combat/queue/ThrowObjectsPoolModel.h"

#include <memory>

class GlobalContext;

class ThrowObjectsPoolManager {
public:
    static constexpr int POOL_CAPACITY = 5;

    explicit ThrowObjectsPoolManager(GlobalContext& globalContext)
        : Model(std::make_unique<ThrowObjectsPoolModel>(globalContext, POOL_CAPACITY)),
          Controller(std::make_unique<ThrowObjectsPoolController>(*Model, globalContext)) {}

    std::unique_ptr<ThrowObjectsPoolModel> Model;
    std::unique_ptr<ThrowObjectsPoolController> Controller;
};

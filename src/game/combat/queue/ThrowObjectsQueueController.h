#pragma once
// Fills a fighter's weapon queue with batches. A batch is made whenever the queue
// holds QueueLength names or fewer (at activation and before every dequeue):
//   - every owned weapon of the inventory (in inventory order) repeated Chance times;
//   - doubled when it has 4 names or fewer;
//   - shuffled so that no position keeps its name (Sattolo's shuffle);
//   - a spreading pass that breaks up some neighbouring repeats;
// and put in front of what is left. The two-players mode uses the chosen scenario's
// weapons (shuffled, then doubled, then spread); the tutorial fixed lists, unshuffled.
#include "engine/events/Event.h"
#include "game/combat/ThrowObjectName.h"
#include "game/core/Controller.h"

#include <random>
#include <vector>

class GlobalContext;
class ThrowObjectsManager;
class ThrowObjectsQueueModel;

class RandomSource;
class ThrowObjectsQueueController : public Controller {
public:
    static constexpr int DOUBLING_LIMIT = 4;
    static constexpr int TUTORIAL_REPEATS = 10;

    ThrowObjectsQueueController(ThrowObjectsManager& throwObjectsManager, ThrowObjectsQueueModel& model,
                                GlobalContext& globalContext);
    ~ThrowObjectsQueueController() override;
    ThrowObjectsQueueController(const ThrowObjectsQueueController&) = delete;
    ThrowObjectsQueueController& operator=(const ThrowObjectsQueueController&) = delete;

    // The first batch, once per manager (on its OnActivate).
    void Activate();
    // A batch when due, then the next name.
    ThrowObjectName Dequeue();
    // Empties the queue and makes a fresh batch.
    void RestartWeaponsQueue();
    void PrepareQueue();

    // The batch rules, for whoever needs them alone.
    static void Shuffle(std::vector<ThrowObjectName>& list, std::mt19937& random);
    static void Spread(std::vector<ThrowObjectName>& list);
    static void DoubleIfShort(std::vector<ThrowObjectName>& list);

private:
    std::vector<ThrowObjectName> InventoryBatch() const;
    std::vector<ThrowObjectName> TwoPlayersBatch() const;
    std::vector<ThrowObjectName> TutorialBatch() const;
    void Unsubscribe();

    RandomSource& _random;  // the shuffles'
    ThrowObjectsManager& _throwObjectsManager;
    ThrowObjectsQueueModel& _model;
    GlobalContext& _globalContext;
    engine::EventHandle _activateHandle = engine::kNoEventHandle;
};

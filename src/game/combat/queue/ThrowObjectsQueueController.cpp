/*
 * Keeps the weapon queue supplied: taking a name first checks how many are left and, when they run
 * low, builds a batch for the current mode. Activation, Dequeue and RestartWeaponsQueue all go
 * through PrepareQueue, which picks the batch builder and hands the result to the model. The
 * builders collect names and, outside the tutorial, pass them through the static Shuffle,
 * DoubleIfShort and Spread.
 */
#include "game/combat/queue/ThrowObjectsQueueController.h"

#include "game/combat/input/BattleQueries.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

#include <utility>

ThrowObjectsQueueController::ThrowObjectsQueueController(ThrowObjectsManager& throwObjectsManager,
                                                         ThrowObjectsQueueModel& model, GlobalContext& globalContext)
    : _random(GameRandom(RandomConcern::Weapons)),
      _throwObjectsManager(throwObjectsManager),
      _model(model),
      _globalContext(globalContext) {
    // The handler captures this object, so it has to be removed before the object goes; the handle
    // is kept for that.
    _activateHandle = _throwObjectsManager.OnActivate.Add([this] { Activate(); });
}

ThrowObjectsQueueController::~ThrowObjectsQueueController() { Unsubscribe(); }

void ThrowObjectsQueueController::Unsubscribe() {
    if (_activateHandle) _throwObjectsManager.OnActivate.Remove(_activateHandle);
    // With the handle cleared a second call does nothing, as when the destructor runs after
    // Activate.
    _activateHandle = engine::kNoEventHandle;
}

void ThrowObjectsQueueController::Activate() {
    PrepareQueue();
    Unsubscribe();
}

ThrowObjectName ThrowObjectsQueueController::Dequeue() {
    PrepareQueue();
    return _model.Dequeue();
}

void ThrowObjectsQueueController::RestartWeaponsQueue() {
    _model.ClearQueue();
    PrepareQueue();
}

void ThrowObjectsQueueController::Shuffle(std::vector<ThrowObjectName>& list, std::mt19937& random) {
    // Also guards the loop's start: size() - 1 on an empty list would wrap to a huge index.
    if (list.size() <= 1) return;
    for (size_t k = list.size() - 1; k >= 1; --k) {
        // The upper bound k - 1 leaves out k itself, so an entry cannot stay put, though an equal
        // name may take its place.
        std::uniform_int_distribution<size_t> pick(0, k - 1);
        std::swap(list[k], list[pick(random)]);
    }
}

void ThrowObjectsQueueController::Spread(std::vector<ThrowObjectName>& list) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (list[i] != list[i + 1]) continue;
        for (size_t j = i + 1; j + 2 < n; ++j) {
            if (list[j + 1] == list[j + 2]) {
                // Trades the first of this pair for the first of a later pair: A A C B B becomes B
                // A C A B. With no later pair nothing changes, as in A A B.
                std::swap(list[i], list[j + 1]);
                break;
            }
        }
    }
}

void ThrowObjectsQueueController::DoubleIfShort(std::vector<ThrowObjectName>& list) {
    if (static_cast<int>(list.size()) > DOUBLING_LIMIT) return;
    // A vector cannot insert a range of its own elements, hence the copy. 4 names become 8; 5 stay
    // 5.
    const std::vector<ThrowObjectName> copy = list;
    list.insert(list.end(), copy.begin(), copy.end());
}

std::vector<ThrowObjectName> ThrowObjectsQueueController::InventoryBatch() const {
    std::vector<ThrowObjectName> list;
    const ThrowObjectsConfig* config = _globalContext.ThrowObjectsConfig;
    for (const auto& [id, record] : _globalContext.InventoryManager->Model.Weapons) {
        if (!record || !record->IsBought) continue;
        auto entry = config->ThrowObjectsByName.find(record->Name);
        if (entry == config->ThrowObjectsByName.end()) continue;
        for (int i = 0; i < entry->second.Chance; ++i) list.push_back(record->Name);
    }
    // Doubled before the shuffle, so both copies mix: Chance 3 and Chance 1 give 4 names, then 8.
    DoubleIfShort(list);
    Shuffle(list, _random.Engine());
    Spread(list);
    return list;
}

std::vector<ThrowObjectName> ThrowObjectsQueueController::TwoPlayersBatch() const {
    std::vector<ThrowObjectName> list;
    const TwoPlayerScenarioName selected = BattleQueriesOf(_globalContext).SelectedScenario();
    if (const TwoPlayersModeScenario* scenario = _globalContext.TwoPlayersScenariosConfig->FindScenario(selected))
        list = scenario->AvailableWeapons;
    Shuffle(list, _random.Engine());
    // Doubled after the shuffle, so the second half repeats the first: C A B becomes C A B C A B.
    DoubleIfShort(list);
    Spread(list);
    return list;
}

std::vector<ThrowObjectName> ThrowObjectsQueueController::TutorialBatch() const {
    std::vector<ThrowObjectName> round{ThrowObjectName::Bow};
    if (BattleQueriesOf(_globalContext).TutorialStepNow() == TutorialStep::WeaponsQueue)
        round = {ThrowObjectName::Bow, ThrowObjectName::Stone, ThrowObjectName::Anvil};
    // Names leave from the back, so the three-weapon round comes out as Anvil, Stone, Bow, ten
    // times over.
    std::vector<ThrowObjectName> list;
    for (int i = 0; i < TUTORIAL_REPEATS; ++i) list.insert(list.end(), round.begin(), round.end());
    return list;
}

void ThrowObjectsQueueController::PrepareQueue() {
    // With QueueLength 4, 5 names are left alone and 4 bring one batch. An empty batch leaves the
    // queue as it was.
    if (static_cast<int>(_model.PreparedQueue.size()) > _model.QueueLength) return;
    switch (BattleQueriesOf(_globalContext).GetCurrentMode()) {
        case Mode::TwoPlayers: _model.AddRangeToQueue(TwoPlayersBatch()); break;
        case Mode::Tutorial: _model.AddRangeToQueue(TutorialBatch()); break;
        default: _model.AddRangeToQueue(InventoryBatch()); break;
    }
}

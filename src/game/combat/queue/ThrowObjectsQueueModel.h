#pragma once
// A fighter's upcoming weapons. The next weapon is the LAST element of
// PreparedQueue: new batches go in front of what is left, so older names come out
// first.
#include "game/combat/ThrowObjectName.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

#include <vector>

class ThrowObjectsQueueModel : public IModel {
public:
    explicit ThrowObjectsQueueModel(int queueLength) : QueueLength(queueLength) {}

    GuardedEvent<> OnCurrentThrowableObjectChanged{"ThrowObjectsQueueModel.OnCurrentThrowableObjectChanged"};
    GuardedEvent<> OnThrowObjectsQueueChanged{"ThrowObjectsQueueModel.OnThrowObjectsQueueChanged"};
    int QueueLength = 4;
    std::vector<ThrowObjectName> PreparedQueue;

    // Takes the next name and raises OnThrowObjectsQueueChanged; Stone, without an
    // event, from an empty queue.
    ThrowObjectName Dequeue();
    // The batch, then the old queue behind it. No event.
    void AddRangeToQueue(const std::vector<ThrowObjectName>& batch);
    // Appends (as the next weapon) while the queue is shorter than QueueLength, then
    // raises OnThrowObjectsQueueChanged.
    void AddToQueue(ThrowObjectName name);
    void ClearQueue() { PreparedQueue.clear(); }
};

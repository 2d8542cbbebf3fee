/*
 * Keeps upcoming weapon names in a vector that is popped from its back, so names inserted at the
 * front wait behind the ones already there.
 */
#include "game/combat/queue/ThrowObjectsQueueModel.h"

ThrowObjectName ThrowObjectsQueueModel::Dequeue() {
    if (PreparedQueue.empty()) return ThrowObjectName::Stone;
    const ThrowObjectName next = PreparedQueue.back();
    PreparedQueue.pop_back();
    OnThrowObjectsQueueChanged.Raise();
    return next;
}

void ThrowObjectsQueueModel::AddRangeToQueue(const std::vector<ThrowObjectName>& batch) {
    PreparedQueue.insert(PreparedQueue.begin(), batch.begin(), batch.end());
}

void ThrowObjectsQueueModel::AddToQueue(ThrowObjectName name) {
    // At QueueLength the name is dropped, but listeners are still notified.
    if (static_cast<int>(PreparedQueue.size()) < QueueLength) PreparedQueue.push_back(name);
    OnThrowObjectsQueueChanged.Raise();
}

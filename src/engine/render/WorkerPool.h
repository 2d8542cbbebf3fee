#pragma once
// A few threads that run queued tasks in order. Used for work that must not hold
// up the frame (sprite rasterization); anything touching the SDL renderer stays
// on the main thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // One thread fewer than the machine has cores (the main thread works too), at least one.
    static int DefaultSize();

    explicit WorkerPool(int threads);
    // Tasks that have not started are dropped; running ones finish first (unless the
    // pool was abandoned).
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> task);
    int Size() const { return int(_threads.size()); }
    // Drops the tasks that have not started and lets the threads go: a running task
    // finishes on its own while the pool (and its owner) are already gone, so nothing
    // waits for one that may take minutes. Such a task must own what it touches.
    void Abandon();

private:
    struct Queue;  // shared with the threads, so it outlives an abandoned pool
    static void Work(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> _queue;
    std::vector<std::thread> _threads;
};

}  // namespace engine

#pragma once
// A few threads that run queued tasks in order. Used for work that must not hold
// up the frame (sprite rasterization); anything touching the SDL renderer stays
// on the main thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // One thread fewer than the machine has cores (the main thread works too), at least one.
    static int DefaultSize();

    explicit WorkerPool(int threads);
    // Tasks that have not started are dropped; running ones finish first.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> task);
    int Size() const { return int(_threads.size()); }

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stop = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine

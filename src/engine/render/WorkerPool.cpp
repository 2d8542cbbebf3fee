/*
 * Runs queued tasks on a fixed set of threads that share one mutex-guarded queue. Submit adds at
 * the back and wakes one thread; Work takes from the front, so tasks start in order but may finish
 * out of order. The destructor and Abandon both set stop and empty the queue, then join or detach
 * the threads.
 */
#include "engine/render/WorkerPool.h"

#include "engine/core/BackgroundThread.h"

#include <SDL.h>
#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

int WorkerPool::DefaultSize() {
    int cores = int(std::thread::hardware_concurrency());  // 0 when unknown
#ifdef __linux__
    // The cores this process may run on (taskset, container limits), not the machine's.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
    // An unknown count of 0 still yields one thread; 8 cores yield 7.
    return std::max(1, cores - 1);
}

struct WorkerPool::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stop = false;
};

WorkerPool::WorkerPool(int threads) : _queue(std::make_shared<Queue>()) {
    // Each thread holds its own reference to the queue and never touches the pool itself, which
    // may be gone after Abandon.
    for (int i = 0; i < std::max(1, threads); ++i) _threads.emplace_back([queue = _queue] {
        MarkBackgroundThread();
        Work(queue);
        SDL_TLSCleanup();  // SDL keeps an error buffer per thread; std::threads must free it
    });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_queue->mutex);
        _queue->stop = true;
        _queue->tasks.clear();
    }
    _queue->wake.notify_all();
    for (auto& t : _threads)
        if (t.joinable()) t.join();
}

void WorkerPool::Abandon() {
    {
        std::lock_guard lock(_queue->mutex);
        _queue->stop = true;
        _queue->tasks.clear();
    }
    _queue->wake.notify_all();
    // Detached threads are no longer joinable, so the destructor skips them.
    for (auto& t : _threads) t.detach();
}

void WorkerPool::Submit(std::function<void()> task) {
    {
        std::lock_guard lock(_queue->mutex);
        _queue->tasks.push_back(std::move(task));
    }
    _queue->wake.notify_one();
}

void WorkerPool::Work(const std::shared_ptr<Queue>& queue) {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return queue->stop || !queue->tasks.empty(); });
            if (queue->stop) return;
            task = std::move(queue->tasks.front());
            queue->tasks.pop_front();
        }
        // The lock is released by here, so other threads can submit and take tasks while this one
        // runs.
        MakeWayForFrame();
        task();
    }
}

}  // namespace engine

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
    return std::max(1, cores - 1);
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) _threads.emplace_back([this] {
        MarkBackgroundThread();
        Work();
        SDL_TLSCleanup();  // SDL keeps an error buffer per thread; std::threads must free it
    });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void WorkerPool::Submit(std::function<void()> task) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
            if (_stop) return;
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        MakeWayForFrame();
        task();
    }
}

}  // namespace engine

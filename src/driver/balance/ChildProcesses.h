#pragma once
// The balance run's workers: child processes of the driver, a pool of threads that
// each wait on one child at a time, and the progress bar on the terminal.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace driver {

// Runs the program with args, its output into logPath; the exit code, 128 + N when
// signal N ended it, -1 when it could not be started.
int RunChild(const std::string& program, const std::vector<std::string>& args, const std::string& logPath);

// How many workers "0" means: one per core.
int WorkersFor(int jobs);

// "[#####.....]  640/1440 battles  1m05s" on one line of stderr, redrawn while work goes on.
class ProgressBar {
public:
    ProgressBar(int total, std::string unit);
    ~ProgressBar();
    void Add(int n = 1);
    void GrowTotal(int n);
    int Done() const { return _done; }

private:
    void Draw(bool last);
    std::atomic<int> _done{0}, _total;
    std::string _unit;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    std::thread _painter;
    long long _startMs;
    bool _terminal;
};

// Runs every task on `workers` threads, in the order given (the longest first).
void RunTasks(std::vector<std::function<void()>> tasks, int workers);

}  // namespace driver

/*
 * Starts programs and waits for them, shares out queued tasks among threads, and paints progress
 * from a thread of its own. The counters are atomic, so workers report without a lock; the mutex
 * guards the stop flag. Destroying the bar stops and joins the painter first, so the final line is
 * never mixed with a redraw.
 */
#include "driver/balance/ChildProcesses.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace driver {
namespace {

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int RunChild(const std::string& program, const std::vector<std::string>& args, const std::string& logPath) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The open must come before the dup2: descriptor 2 then copies the log file, and both streams
    // share one write position.
    posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return -1;
    int status = 0;
    // A signal handled in the driver can interrupt the wait; trying again keeps the child from
    // being left unreaped.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Signal 9 gives 137, as a shell reports it.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int WorkersFor(int jobs) {
    if (jobs > 0) return jobs;
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? static_cast<int>(cores) : 1;
}

ProgressBar::ProgressBar(int total, std::string unit)
    : _total(total), _unit(std::move(unit)), _startMs(NowMs()), _terminal(isatty(2) != 0) {
    _painter = std::thread([this] {
        std::unique_lock lock(_mutex);
        // The lock is held from this test until the wait releases it, so a stop cannot slip in
        // between unnoticed.
        while (!_stop) {
            Draw(false);
            // A log file gets a line now and then, not a redraw every quarter second.
            _wake.wait_for(lock, std::chrono::milliseconds(_terminal ? 250 : 10000));
        }
    });
}

ProgressBar::~ProgressBar() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _painter.join();
    Draw(true);
}

void ProgressBar::Add(int n) { _done += n; }
void ProgressBar::GrowTotal(int n) { _total += n; }

void ProgressBar::Draw(bool last) {
    constexpr int kWidth = 40;
    const int total = std::max(1, _total.load()), done = std::min(_done.load(), total);
    // 640 of 1440 gives 17 marks and 23 dots; total is at least 1, so the division is defined.
    const int filled = done * kWidth / total;
    const long long s = (NowMs() - _startMs) / 1000;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '.');
    std::fprintf(stderr, "%s[%s] %5d/%-5d %s  %lldm%02llds%s", _terminal ? "\r" : "", bar.c_str(), done, total,
                 _unit.c_str(), s / 60, s % 60, last || !_terminal ? "\n" : "");
    std::fflush(stderr);
}

void RunTasks(std::vector<std::function<void()>> tasks, int workers) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < std::max(1, workers); ++w)
        threads.emplace_back([&] {
            // The atomic counter gives each index to one thread. A task must not throw: that would
            // end the process.
            for (size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
        });
    for (std::thread& t : threads) t.join();
}

}  // namespace driver

/*
 * Sends each message to stderr, to an optional file and to the registered listeners, with one
 * mutex guarding the shared state. LogCapture is such a listener: it collects messages for as long
 * as it lives so they can be searched.
 */
#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;  // the ad network may log from its own thread
    FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so logging works even from another static object's constructor.
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // The level limits stderr alone; the file and the listeners get every message.
        if (level >= s.stderrLevel)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
        if (s.file) {
            std::time_t t = std::time(nullptr);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
            std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), int(message.size()), message.data());
            // Flushed per message, so lines already written survive a crash of the process.
            std::fflush(s.file);
        }
        // Copied under the lock but called after its release, so a listener can itself log or
        // change the listeners without deadlocking on the mutex.
        listeners = s.listeners;
    }
    for (auto& [id, l] : listeners) l(level, message);
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    // An empty path just turns file logging off, which counts as success.
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

int Log::AddListener(Listener l) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing an old one cannot hit a newer listener.
    int id = s.nextId++;
    s.listeners[id] = std::move(l);
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

LogCapture::LogCapture() {
    // The text is copied because the view is only good during the call. The lambda keeps this,
    // hence the removal in the destructor.
    _id = Log::AddListener([this](LogLevel, std::string_view m) { _lines.emplace_back(m); });
}

LogCapture::~LogCapture() { Log::RemoveListener(_id); }

bool LogCapture::Contains(std::string_view needle) const { return Count(needle) > 0; }

// Counts messages, not occurrences: one that contains the needle twice adds one.
int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (auto& l : _lines)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine

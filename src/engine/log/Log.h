#pragma once
// The game's log: levels, stderr and a log file in the data directory. Texts that
// other parts of the game promise ("ADS REWARDS WAS INITIALIZED", ...) are written
// verbatim as the message, so tests and tools can grep for them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Opens (appends to) a log file; closes the previous one. Empty path closes.
    static bool SetFile(const std::string& path);
    // Messages below this level are dropped from stderr (the file keeps everything).
    static void SetStderrLevel(LogLevel level);

    // A listener sees every message; tests use it to check what was logged.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static int AddListener(Listener l);
    static void RemoveListener(int id);
};

// Collects log lines while alive; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view needle) const;
    int Count(std::string_view needle) const;

private:
    int _id;
    std::vector<std::string> _lines;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* ToString(LogLevel level);

// One logged line, as sinks and captures receive it.
struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log. Lines go to standard error (debug lines only when enabled) and to every capture.
class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumConsoleLevel(LogLevel level);
    static LogLevel MinimumConsoleLevel();
};

// Collects every line logged while it lives; used by tests to check what was reported.
// Captures nest; while any capture lives, nothing is echoed to the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine

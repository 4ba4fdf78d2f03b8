/*
 * Sends each message to every living LogCapture, or to standard error when there is none. The
 * level helpers all end in Write, which copies the line into the captures that their constructors
 * registered. The registry and the console level are process-wide and have no lock, so logging and
 * creating or destroying captures must not overlap between threads.
 */
#include "engine/events/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
LogLevel g_consoleLevel = LogLevel::Info;
// Built on first use, so code that logs during static initialisation of another source file finds
// a ready list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& captures = Captures();
    // Captures receive every level; the minimum level applies to the console alone.
    for (LogCapture* capture : captures) capture->entries_.push_back({level, std::string(message)});
    bool quiet = !captures.empty();
    if (!quiet && level >= g_consoleLevel) {
        // A string_view need not end in a null character, hence the explicit length.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetMinimumConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}
LogLevel Log::MinimumConsoleLevel() {
    return g_consoleLevel;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Removal goes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine

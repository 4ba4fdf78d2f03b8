/*
 * Writes analytics events as JSON lines, opening the log anew for each one and closing it again
 * afterwards.
 */
#include "engine/platform/core/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/events/Log.h"

namespace engine {

namespace {
const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}
}  // namespace

void LocalAnalytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Append(nlohmann::json{{"event", "initialize"}}.dump());
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                      std::string_view progression02) {
    if (!initialized_) return;
    // Counts accepted events whether or not the write succeeds; the line from Initialize is not
    // included.
    ++eventCount_;
    nlohmann::json line{{"event", "progression"},
                        {"status", StatusName(status)},
                        {"progression01", std::string(progression01)},
                        {"progression02", std::string(progression02)}};
    Append(line.dump());
}

void LocalAnalytics::Append(const std::string& line) {
    if (path_.empty()) return;
    std::ofstream file(path_, std::ios::app);
    // A full disk accepts the buffered line and refuses it only when the buffer goes to the file.
    file << line << '\n';
    file.flush();
    // This covers a failed open as well, since the stream is then already in a failed state.
    if (file) return;
    if (!reportedWriteError_)
        Log::Warning("Analytics: cannot append to '" + path_ + "'; events are not kept");
    // Never reset, so a lasting failure warns once per object, while later events still try to
    // write.
    reportedWriteError_ = true;
}

}  // namespace engine

/*
 * Treats failed writes as a run: the first failure opens it, later ones only raise two counters
 * between summary lines, and a success closes it.
 */
#include "engine/save/SaveWriteFailureLog.h"

#include "engine/events/Log.h"

namespace engine {

void SaveWriteFailureLog::Failed(const std::string& error, double now) {
    ++failures_;
    if (!failing_) {
        failing_ = true;
        unreported_ = 0;
        lastLine_ = now;
        Log::Error("Save file '" + file_ + "' could not be written (" + error +
                   "); the change is kept in memory.");
        return;
    }
    ++unreported_;
    // Failures at 0, 30 and 61 seconds log at 0, stay silent at 30, and at 61 report 2 more and 3
    // in all.
    if (now - lastLine_ < kSecondsBetweenLines) return;
    Log::Error("Save file '" + file_ + "' still cannot be written (" + error + "); " +
               std::to_string(unreported_) + " more failed writes since the last report, " +
               std::to_string(failures_) + " in all; changes are kept in memory.");
    unreported_ = 0;
    lastLine_ = now;
}

void SaveWriteFailureLog::Succeeded() {
    if (!failing_) return;
    Log::Info("Save file '" + file_ + "' is written again, after " + std::to_string(failures_) +
              " failed writes.");
    failing_ = false;
    failures_ = 0;
    unreported_ = 0;
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Keeps a medium that refuses every write (a full or read-only disk) from flooding the log: the first
// failed write is logged, then at most one line a minute with the number of failures since the last
// line, and one line when a write works again.
class SaveWriteFailureLog {
public:
    explicit SaveWriteFailureLog(std::string fileName) : file_(std::move(fileName)) {}

    // `now` is in seconds on a steady clock.
    void Failed(const std::string& error, double now);
    void Succeeded();
    bool failing() const { return failing_; }

    static constexpr double kSecondsBetweenLines = 60.0;

private:
    std::string file_;
    bool failing_ = false;
    int failures_ = 0;
    int unreported_ = 0;
    double lastLine_ = 0.0;
};

}  // namespace engine

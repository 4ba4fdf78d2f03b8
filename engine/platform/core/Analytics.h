#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// The analytics platform service: initialisation and progression events.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                  std::string_view progression02) = 0;
};

// Keeps analytics on the device: each event is one JSON line appended to a log file, nothing goes over
// the network. Events before Initialize are dropped, as a hosted service would drop them. An empty path
// keeps only the count (tests, throwaway runs).
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::string logPath = {}) : path_(std::move(logPath)) {}

    void Initialize() override;
    bool initialized() const override { return initialized_; }
    void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                          std::string_view progression02) override;

    int eventCount() const { return eventCount_; }
    const std::string& path() const { return path_; }

private:
    void Append(const std::string& line);

    std::string path_;
    bool initialized_ = false;
    int eventCount_ = 0;
    bool reportedWriteError_ = false;
};

}  // namespace engine

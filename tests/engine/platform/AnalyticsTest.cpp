/*
 * Checks that local analytics appends a progression event as a line of JSON once initialized, and
 * that a target which cannot be written is reported once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/platform/core/Analytics.h"

namespace engine {
namespace {

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerEventAfterInitialize) {
    auto path = std::filesystem::temp_directory_path() / "hotel-analytics-test.jsonl";
    // The log is appended to, so lines left from an earlier run would break the count of two.
    std::filesystem::remove(path);
    LocalAnalytics analytics(path.string());
    analytics.ProgressionEvent(ProgressionStatus::Complete, "Early", "Dropped");
    analytics.Initialize();
    analytics.ProgressionEvent(ProgressionStatus::Complete, "TowelStorage", "Bought");
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[1]["progression01"], "TowelStorage");
    EXPECT_EQ(lines[1]["progression02"], "Bought");
    // The initialize line is in the file but not in this count, and the early event is in neither.
    EXPECT_EQ(analytics.eventCount(), 1);
    std::filesystem::remove(path);
}

TEST(LocalAnalyticsTest, AFullDiskIsReportedOnce) {
    // Writes to this Linux device fail as if the disk were full, so both calls below fail yet give
    // one warning.
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    LogCapture log;
    LocalAnalytics analytics("/dev/full");
    analytics.Initialize();
    analytics.ProgressionEvent(ProgressionStatus::Complete, "TowelStorage", "Bought");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Analytics: cannot append to '/dev/full'"));
}

}  // namespace
}  // namespace engine

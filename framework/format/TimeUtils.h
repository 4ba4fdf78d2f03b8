#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace OrvexCore::Tools {

// Small conversions of times: a timer as minutes and seconds, a moment as Unix seconds, and the inverse
// of a sine ease.
class TimeUtils {
public:
    // "mm:ss", each at least two digits.
    static std::string NiceTime(float timer);
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated towards zero.
    static std::int64_t TotalSeconds(std::chrono::system_clock::time_point dateTime);
    // The angle, from -pi/2 to pi/2, whose sine ease reaches pos between min and max.
    static float GetInverseSmoothTime(float pos, float min, float max);
};

}  // namespace OrvexCore::Tools

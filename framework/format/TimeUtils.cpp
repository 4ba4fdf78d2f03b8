/*
 * Converts times to clock text, Unix seconds and ease angles, keeping no state between calls.
 */
#include "framework/format/TimeUtils.h"

#include <cmath>
#include <cstdlib>

namespace OrvexCore::Tools {

namespace {
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}
}  // namespace

std::string TimeUtils::NiceTime(float timer) {
    // Casting an infinite or NaN count to an integer is undefined, so such a timer shows as 00:00.
    if (!std::isfinite(timer)) timer = 0.0f;
    const double minutes = std::floor(timer / 60.0);
    const double seconds = std::floor(timer - minutes * 60.0);
    return TwoDigits(static_cast<long long>(minutes)) + ":" + TwoDigits(static_cast<long long>(seconds));
}

std::int64_t TimeUtils::TotalSeconds(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

float TimeUtils::GetInverseSmoothTime(float pos, float min, float max) {
    float t = 0.0f;
    // Equal bounds would divide by zero, so t stays 0; the clamp keeps the asin argument within -1
    // to 1. A pos of 7.5 between 5 and 10 gives t 0.5 and angle 0.
    if (min != max) t = std::fmin(std::fmax((pos - min) / (max - min), 0.0f), 1.0f);
    return std::asin(2.0f * t - 1.0f);
}

}  // namespace OrvexCore::Tools

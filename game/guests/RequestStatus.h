#pragma once

#include <cstdint>

namespace hotel {

// How a request's latest opening ended; `Requesting` until the first ending.
enum class RequestStatus : std::int32_t { Requesting = 0, Done = 1, Canceled = 2 };

}  // namespace hotel

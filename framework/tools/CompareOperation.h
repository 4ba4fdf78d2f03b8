#pragma once

#include <cstdint>

namespace OrvexCore::Tools {

// A comparison chosen in data, e.g. "show this object to players of rank Virtuoso or above".
enum class CompareOperation : std::int32_t {
    Less = 0,
    LessEqual = 1,
    Equal = 2,
    Great = 3,
    GreatEqual = 4,
};

}  // namespace OrvexCore::Tools

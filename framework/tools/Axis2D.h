#pragma once

#include <cstdint>

namespace OrvexCore::Tools {

// Axes of the plane as flags: both bits select both axes.
enum class Axis2D : std::int32_t { None = 0, X = 1, Y = 2, XY = 3 };

constexpr bool HasAxis(Axis2D value, Axis2D axis) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(axis)) != 0;
}

}  // namespace OrvexCore::Tools

/*
 * Builds the gtest results with which the math tests compare vectors, colours and rotations under
 * a tolerance. Each helper returns an AssertionResult, so EXPECT_TRUE prints the offending values
 * on failure. The rotation check rotates test axes and passes them to the vector comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

// The error is the largest difference on a single axis, not the distance between the points: (0,
// 0, 0) against (3, 4, 0) has an error of 4, not 5.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    float error = std::fmax(std::fabs(actual.x - expected.x),
                            std::fmax(std::fabs(actual.y - expected.y), std::fabs(actual.z - expected.z)));
    if (error <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
        << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionFailure() << out.str();
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    float error = std::fmax(std::fmax(std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g)),
                            std::fmax(std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)));
    if (error <= tolerance) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not within "
        << tolerance << " of (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
        << expected.a << ")";
    return ::testing::AssertionFailure() << out.str();
}

// Two quaternions are the same rotation when they move every basis vector to the same place (q and -q agree).
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = 1e-4f) {
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        // Returns the first failing comparison as it is, so the message shows where an axis landed
        // and not the quaternion's components.
        if (auto r = Near(actual * axis, expected * axis, tolerance); !r) return r;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing

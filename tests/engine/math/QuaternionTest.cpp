/*
 * Pins down the rotation conventions of the quaternion type by turning known vectors and comparing
 * where they land. Whole rotations are compared through SameRotation, since q and -q are equal as
 * rotations but differ in their components. The cases establish a left-handed frame, angles in
 * degrees, Euler angles applied in z, x, y order, and defined results for degenerate input such as
 * a zero axis, opposite directions or a pitch of 90 degrees.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Positive angles follow the left-handed frame: yaw 90 turns forward to the right, and pitch
    // 90 turns forward down, not up.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    // X first would leave up on forward; applying Y after X carries it on to the right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::up(), Vector3::right()));
    // Z before X: right goes up under Z, then X turns up into forward.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward()));
}

struct EulerCase {
    Vector3 in;
    Vector3 out;
};

TEST(QuaternionTest, EulerAnglesRoundTripCanonicalAngles) {
    // Results are brought into 0 to 360: -45 becomes 315 and 725 becomes 725 - 720 = 5. The input
    // pitches stay within 90 degrees of level, so the same three angles come back and can be
    // compared directly.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{45, 90, 0}, {45, 90, 0}},
        {{30, -45, 60}, {30, 315, 60}},
        {{-60, 170, -120}, {300, 170, 240}},
        {{89.5f, 40, 20}, {89.5f, 40, 20}},
        {{-89.5f, 200, 350}, {270.5f, 200, 350}},
        {{0, 359.99f, 0}, {0, 359.99f, 0}},
        {{5, 725, 0}, {5, 5, 0}},
    };
    for (const EulerCase& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << "from (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
    }
}

TEST(QuaternionTest, EulerAnglesKeepTheRotationForAnyInput) {
    // Several pitches lie beyond 90 degrees or right at it, where another triple describes the
    // same rotation: (120, 0, 0) equals (60, 180, 180). The test therefore compares rotations, and
    // checks the angles just for their range.
    const Vector3 inputs[] = {
        {120, 0, 0},      {-170, 30, 10}, {90, 30, 0},   {90, 30, 45},    {-90, 10, 20},
        {89.99f, 10, 20}, {270, 0, 300},  {450, -30, 0}, {180, 180, 180}, {-89.999f, 123, -45},
    };
    for (Vector3 in : inputs) {
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q))
            << "from (" << in.x << ", " << in.y << ", " << in.z << ")";
        for (int i = 0; i < 3; ++i) {
            // The upper bound is exclusive, so a tiny negative angle must not round up to 360
            // itself.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(e.x <= 90.0f + 1e-3f || e.x >= 270.0f - 1e-3f) << "pitch stays within +-90, got " << e.x;
    }
}

TEST(QuaternionTest, GimbalLockFoldsTheTurnIntoY) {
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 2e-3f));
    // Pitched straight down, Y and Z turn about the same axis: Y - Z remains.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 45).eulerAngles(), {90, 345, 0}, 2e-3f));
    // Pitched straight up they add.
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 10, 20).eulerAngles(), {270, 30, 0}, 2e-3f));
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
};

TEST(QuaternionTest, LookRotationMapsForwardAndKeepsUpAsCloseAsPossible) {
    // Forward need not be unit length, as (3, -2, 0.5) and (0, 0, 2) show. In (0, 1, 0) with up
    // (0, 1, 0), and in (0, -5, 0), forward and up are parallel, so up gives no hint about the
    // roll.
    const LookCase cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},     {{0, 0, -1}, {0, 1, 0}},
        {{1, 1, 1}, {0, 1, 0}}, {{3, -2, 0.5f}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 1, 0}}, {{0, -5, 0}, {0, 1, 0}},    {{0, 0, 2}, {1, 1, 0}},
    };
    for (const LookCase& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = q * Vector3::forward(), u = q * Vector3::up(), r = q * Vector3::right();
        EXPECT_TRUE(Near(f, c.forward.normalized()));
        EXPECT_NEAR(Vector3::Dot(f, u), 0.0f, 1e-5f);
        EXPECT_NEAR(u.magnitude(), 1.0f, 1e-5f);
        // Left-handed frame: right = up x forward.
        EXPECT_TRUE(Near(r, Vector3::Cross(u, f)));
        // The nearest reachable up is the requested one with its part along forward removed. For
        // forward (1, 1, 1) and up (0, 1, 0) that is (-1/3, 2/3, -1/3) before normalizing.
        Vector3 wanted = Vector3::ProjectOnPlane(c.up, f);
        // With forward parallel to up the projection vanishes and has no direction to normalize.
        // For those cases the checks above still demand a proper frame.
        if (wanted.sqrMagnitude() > 1e-6f) {
            EXPECT_TRUE(Near(u, wanted.normalized()));
        }
    }
}

TEST(QuaternionTest, LookRotationOfStandardDirections) {
    Quaternion toRight = Quaternion::LookRotation(Vector3::right());
    EXPECT_TRUE(Near(toRight * Vector3::right(), Vector3::back()));
    EXPECT_TRUE(Near(toRight * Vector3::up(), Vector3::up()));
    // Looking straight down is parallel to the default up, yet the roll is fixed: it must match a
    // plain pitch of 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0)));
    // A zero direction cannot be normalized, and the result is the identity rather than NaN.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

struct AxisCase {
    float degrees;
    Vector3 axis;
    Vector3 v;
    Vector3 expected;
};

TEST(QuaternionTest, AngleAxisRotatesVectors) {
    // 120 degrees about (1, 1, 1) moves x to y. The axis (0, 7, 0) must act like (0, 1, 0), and a
    // zero axis leaves the vector unchanged whatever the angle.
    const AxisCase cases[] = {
        {90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},   {-90, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},
        {90, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {90, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {180, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}, {120, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {90, {0, 7, 0}, {0, 0, 2}, {2, 0, 0}},   {45, {0, 1, 0}, {0, 0, 1}, {0.70710678f, 0, 0.70710678f}},
        {360, {0, 1, 0}, {1, 2, 3}, {1, 2, 3}},  {30, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const AxisCase& c : cases) {
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.degrees, c.axis) * c.v, c.expected))
            << c.degrees << " degrees about (" << c.axis.x << ", " << c.axis.y << ", " << c.axis.z << ")";
    }
}

TEST(QuaternionTest, SlerpMidpointsFollowTheShortArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::AngleAxis(-80, Vector3::right()),
                                               Quaternion::AngleAxis(80, Vector3::right()), 0.5f),
                             Quaternion::identity()));
    // 170 and -170 are 20 degrees apart through 180, not 340 through 0.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::AngleAxis(170, Vector3::up()),
                                               Quaternion::AngleAxis(-170, Vector3::up()), 0.5f),
                             Quaternion::AngleAxis(180, Vector3::up())));
    // Slerp clamps t to 0..1, so 2 ends at b and -1 stays at a. SlerpUnclamped carries on instead:
    // twice 90 degrees gives 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::up())));
    // Nearly equal rotations take the linear path and must stay unit length.
    Quaternion close = Quaternion::AngleAxis(0.01f, Vector3::up());
    Quaternion mid = Quaternion::Slerp(a, close, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    // For opposite directions the cross product is zero and many half turns qualify. The check
    // therefore asks where the first direction lands, not which axis was taken.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {1, 1, 0}}, {{1, 0, 0}, {-1, 0, 0}},
        {{0, 3, 0}, {0, -1, 0}}, {{1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& p : pairs) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized()));
    }
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::AngleAxis(30, Vector3::up())));
    // A step larger than the remaining 90 degrees stops at the target and does not overshoot.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
    EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

/*
 * Builds transform, camera and projection matrices and applies, multiplies and inverts them. The
 * builders write columns or rows directly instead of multiplying simpler matrices together. The
 * products are sums of columns weighted by the vector's components, and the matrix product applies
 * that column by column. Determinant and inverse share one set of 2x2 minors.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The 2x2 minors of the top two rows (s) and of the bottom two rows (c); the determinant is the Laplace
// expansion pairing each minor with its complement.
struct Minors {
    // Numbered by column pair: 01, 02, 03, 12, 13, 23. A pair's complement is therefore the index
    // that adds up to 5, as in s0 * c5.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& a)
        : s0(a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1)),
          s1(a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2)),
          s2(a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3)),
          s3(a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2)),
          s4(a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3)),
          s5(a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)),
          c0(a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1)),
          c1(a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2)),
          c2(a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3)),
          c3(a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2)),
          c4(a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3)),
          c5(a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) {}

    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The formula below holds for unit quaternions; another length would add scale and skew.
    Quaternion q = rotation.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The columns are the rotated X, Y and Z axes. For 90 degrees about Y, yy and wy are 0.5, so X
    // goes to (0, 0, -1) and Z to (1, 0, 0).
    return FromColumns({1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
                       {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
                       {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
                       {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling columns applies the scale before the rotation, along the local axes; scaling rows
    // would stretch along the parent's axes. The first three columns have w = 0, so the bottom row
    // is unaffected.
    r.SetColumn(0, r.GetColumn(0) * scale.x);
    r.SetColumn(1, r.GetColumn(1) * scale.y);
    r.SetColumn(2, r.GetColumn(2) * scale.z);
    r.SetColumn(3, Vector4(position, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float focal = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the later division by w shrinks distant points. With zNear = 1 and zFar
    // = 3, the z row is -2 and -3: view z = -1 gives -1 / 1 = -1, and view z = -3 gives 3 / 3 = 1.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    // These offsets centre the box. For left = 0 and right = 4, x becomes 0.5x - 1, taking 0 to -1
    // and 4 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(Vector3 position, Quaternion rotation) {
    Quaternion q = rotation.normalized();
    Vector3 right = q * Vector3::right();
    Vector3 up = q * Vector3::up();
    Vector3 back = q * Vector3::back();
    // A rotation's inverse is its transpose, so the camera axes become rows and no general inverse
    // is needed. The last column is the camera position measured along those axes, negated: an
    // unrotated camera at z = -10 sees the world origin at view z = -10.
    Matrix4x4 r;
    r.SetRow(0, Vector4(right, -Vector3::Dot(right, position)));
    r.SetRow(1, Vector4(up, -Vector3::Dot(up, position)));
    r.SetRow(2, Vector4(back, -Vector3::Dot(back, position)));
    r.SetRow(3, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The eye and the target must differ, or there is no direction to look in.
    return WorldToCamera(eye, Quaternion::LookRotation(target - eye, up));
}

float Matrix4x4::determinant() const {
    return Minors(*this).determinant();
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& a) {
    Minors n(a);
    float det = n.determinant();
    // Tested against exactly zero, since a small determinant can belong to a sound matrix: a
    // uniform scale of 0.01 has 1e-6.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float k = 1.0f / det;
    Matrix4x4 r;
    // The transposed cofactors over the determinant. Columns 0 and 1 of the result combine rows 1
    // and 0 of the input with the c minors; columns 2 and 3 combine rows 3 and 2 with the s
    // minors. The signs alternate like a chessboard.
    r(0, 0) = (a(1, 1) * n.c5 - a(1, 2) * n.c4 + a(1, 3) * n.c3) * k;
    r(0, 1) = (-a(0, 1) * n.c5 + a(0, 2) * n.c4 - a(0, 3) * n.c3) * k;
    r(0, 2) = (a(3, 1) * n.s5 - a(3, 2) * n.s4 + a(3, 3) * n.s3) * k;
    r(0, 3) = (-a(2, 1) * n.s5 + a(2, 2) * n.s4 - a(2, 3) * n.s3) * k;
    r(1, 0) = (-a(1, 0) * n.c5 + a(1, 2) * n.c2 - a(1, 3) * n.c1) * k;
    r(1, 1) = (a(0, 0) * n.c5 - a(0, 2) * n.c2 + a(0, 3) * n.c1) * k;
    r(1, 2) = (-a(3, 0) * n.s5 + a(3, 2) * n.s2 - a(3, 3) * n.s1) * k;
    r(1, 3) = (a(2, 0) * n.s5 - a(2, 2) * n.s2 + a(2, 3) * n.s1) * k;
    r(2, 0) = (a(1, 0) * n.c4 - a(1, 1) * n.c2 + a(1, 3) * n.c0) * k;
    r(2, 1) = (-a(0, 0) * n.c4 + a(0, 1) * n.c2 - a(0, 3) * n.c0) * k;
    r(2, 2) = (a(3, 0) * n.s4 - a(3, 1) * n.s2 + a(3, 3) * n.s0) * k;
    r(2, 3) = (-a(2, 0) * n.s4 + a(2, 1) * n.s2 - a(2, 3) * n.s0) * k;
    r(3, 0) = (-a(1, 0) * n.c3 + a(1, 1) * n.c1 - a(1, 2) * n.c0) * k;
    r(3, 1) = (a(0, 0) * n.c3 - a(0, 1) * n.c1 + a(0, 2) * n.c0) * k;
    r(3, 2) = (-a(3, 0) * n.s3 + a(3, 1) * n.s1 - a(3, 2) * n.s0) * k;
    r(3, 3) = (a(2, 0) * n.s3 - a(2, 1) * n.s1 + a(2, 2) * n.s0) * k;
    return r;
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& matrix) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.SetRow(i, matrix.GetColumn(i));
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    // Since the right-hand matrix's columns are transformed by this one, A * B applies B first and
    // then A.
    for (int c = 0; c < 4; ++c) r.SetColumn(c, *this * o.GetColumn(c));
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector4 p = *this * Vector4(point, 1.0f);
    // For affine matrices w is 1 and the division changes nothing. Under Perspective, w is the
    // distance in front of the camera, so a point in the camera's own plane divides by zero.
    return p.xyz() / p.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    // Skips the w division, so it does not suit projection matrices.
    return (GetColumn(0) * point.x + GetColumn(1) * point.y + GetColumn(2) * point.z + GetColumn(3)).xyz();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    // Leaving out column 3 is what drops the translation. Under non-uniform scale, surface normals
    // need the inverse transpose instead to stay perpendicular.
    return (GetColumn(0) * vector.x + GetColumn(1) * vector.y + GetColumn(2) * vector.z).xyz();
}

}  // namespace engine

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 float matrix for transforms and the renderer, acting on column vectors (M * v). Stored column-major,
// element (row, column) at m[column * 4 + row]: data() can go straight to glUniformMatrix4fv.
//
// Our world is left-handed (X right, Y up, Z forward) but OpenGL view space is right-handed and looks down
// -Z; WorldToCamera and LookAt therefore mirror the camera's forward axis, so a point d units in front of
// the camera lands at view z = -d, where Perspective and Ortho expect it (near plane to NDC z = -1).
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
        Matrix4x4 r;
        r.SetColumn(0, c0);
        r.SetColumn(1, c1);
        r.SetColumn(2, c2);
        r.SetColumn(3, c3);
        return r;
    }

    static constexpr Matrix4x4 Translate(Vector3 offset) {
        Matrix4x4 r = identity();
        r.SetColumn(3, Vector4(offset, 1.0f));
        return r;
    }
    static Matrix4x4 Rotate(Quaternion rotation);
    static constexpr Matrix4x4 Scale(Vector3 scale) {
        Matrix4x4 r;
        r(0, 0) = scale.x;
        r(1, 1) = scale.y;
        r(2, 2) = scale.z;
        r(3, 3) = 1.0f;
        return r;
    }
    // Scales, then rotates, then translates: the local-to-parent matrix of a transform.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // OpenGL projection: vertical field of view in degrees, width / height, distances to the clip planes
    // (0 < zNear < zFar). View z = -zNear maps to NDC z = -1 and view z = -zFar to +1.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // OpenGL orthographic projection of the view-space box x in [left, right], y in [bottom, top],
    // z in [-zFar, -zNear] onto the NDC cube.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World-to-view matrix of a camera at `position` with `rotation` (see the note above the struct).
    static Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);
    // World-to-view matrix of a camera at `eye` looking at `target`, its up as close to `up` as possible.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

    // All zeros when the matrix has no inverse.
    static Matrix4x4 Inverse(const Matrix4x4& matrix);
    static Matrix4x4 Transpose(const Matrix4x4& matrix);
    float determinant() const;

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetColumn(int c, Vector4 v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    constexpr void SetRow(int r, Vector4 v) {
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    const float* data() const { return m; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Full projective transform of a point, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point; the bottom row is taken to be (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only; no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine

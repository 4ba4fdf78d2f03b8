/*
 * Holds the GPU side of drawing as compile-time strings: vertex and fragment pairs for meshes and
 * UI, and a full-screen vertex stage whose `v_ndc` output feeds both the sky and the vignette
 * fragments. Attribute locations are fixed in the sources, so the vertex setup must use the same
 * numbers, 0 to 7 for meshes and 0 to 2 for UI. Each `#version` directive sits right after the
 * opening parenthesis, because GLSL ES 3.00 demands it on the first line.
 */
#pragma once

// GLSL ES 3.00 sources of the renderer, valid for OpenGL ES 3.0 and WebGL2 alike.
namespace engine::glsl {

// Meshes, instanced: the model matrix and colour come per instance, the vertex colour per vertex.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_instanceColor;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec4 v_color;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    v_normal = transpose(inverse(mat3(model))) * a_normal;
    v_color = a_color * a_instanceColor;
    gl_Position = u_viewProjection * (model * vec4(a_position, 1.0));
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec4 v_color;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_unlit;
uniform vec3 u_tint;
uniform float u_saturation;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    float diffuse = max(dot(n, -u_lightDirection), 0.0);
    vec3 lit = v_color.rgb * (u_ambient + u_lightColor * diffuse);
    vec3 c = mix(lit, v_color.rgb, u_unlit);
    float grey = dot(c, vec3(0.3, 0.59, 0.11));
    o_color = vec4(mix(vec3(grey), c, u_saturation) * u_tint, v_color.a);
}
)";

// A triangle that covers the screen; the pass below reads its clip-space position.
inline constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    v_ndc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Unprojects the pixel at depth 1 to get its view ray; without the division by w the direction
// would be wrong under perspective. A ray with y = 0.25 gets an even mix of both colours.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_top;
uniform vec3 u_bottom;
uniform vec3 u_tint;
uniform float u_saturation;
out vec4 o_color;
void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
    vec3 c = mix(u_bottom, u_top, smoothstep(-0.05, 0.55, direction.y));
    float grey = dot(c, vec3(0.3, 0.59, 0.11));
    o_color = vec4(mix(vec3(grey), c, u_saturation) * u_tint, 1.0);
}
)";

// The factor 0.7071 brings the corner distance, about 1.414, to 1, so corners get the full
// `u_strength` as alpha.
inline constexpr const char* kVignetteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_ndc;
uniform float u_strength;
uniform vec3 u_color;
out vec4 o_color;
void main() {
    float d = length(v_ndc) * 0.7071;
    o_color = vec4(u_color, smoothstep(0.35, 1.0, d) * u_strength);
}
)";

// UI from the premultiplied atlas.
inline constexpr const char* kUIVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// The product stays premultiplied only if `v_color` is too: half-transparent white must arrive as
// 0.5 in all four channels.
inline constexpr const char* kUIFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
    o_color = texture(u_atlas, v_uv) * v_color;
}
)";

}  // namespace engine::glsl

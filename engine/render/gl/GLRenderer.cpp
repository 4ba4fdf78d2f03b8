/*
 * Draws a frame with OpenGL ES: Render has the scene and UI builders turn the engine into plain
 * lists, uploads the instances in one buffer, then draws sky, opaque meshes, shadows, transparent
 * meshes, vignette and UI in that order. The passes share one vertex array, the view-projection
 * matrix and the frame's statistics, and set the GL state they depend on themselves. Initialize
 * must succeed before Render or ReadPixels do anything. The output goes to the window's
 * framebuffer or, when off-screen mode is on and its target is valid, to that target.
 */
#include "engine/render/gl/GLRenderer.h"

#include <cstddef>

#include "engine/events/Log.h"
#include "engine/render/gl/GLShaders.h"

namespace engine {

namespace {
// Three floats of position, three of normal and four colour bytes make 12 + 12 + 4 = 28; padding
// would show up here as a larger size.
static_assert(sizeof(MeshVertex) == 28, "MeshVertex layout is uploaded as it stands");
// Four matrix columns of 16 bytes and a 16-byte colour make 80, which is also the stride between
// instances.
static_assert(sizeof(InstanceData) == 80, "InstanceData layout is uploaded as it stands");
static_assert(sizeof(UIVertex) == 24, "UIVertex layout is uploaded as it stands");

// Only a request: GLRenderTarget::Create lowers it to what the GL implementation supports.
constexpr int kMultisamples = 4;
// Screen-space UI is drawn without depth testing; the range only keeps elements moved in z from clipping.
constexpr float kUIDepth = 10000.0f;

// While a buffer is bound, GL takes its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Moves the colour between its grey value and itself by the saturation, then tints it. With white
// tint and saturation 0.5, pure red has grey 0.3 and becomes (0.65, 0.15, 0.15). It is done here
// for the clear colour because glClear runs no shader.
Color Graded(Color c, const ColorGrade& grade) {
    float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    auto channel = [&](float v, float tint) { return (grey + (v - grey) * grade.saturation) * tint; };
    return {channel(c.r, grade.tint.r), channel(c.g, grade.tint.g), channel(c.b, grade.tint.b), 1.0f};
}
}  // namespace

GLRenderer::~GLRenderer() {
    if (!ready_) return;
    GLuint buffers[] = {instanceBuffer_, uiVertexBuffer_, uiIndexBuffer_};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteTextures(1, &atlasTexture_);
}

bool GLRenderer::Initialize(std::string& error, const std::string& fontPath) {
    // The chain stops at the first program that fails, so the error text is that program's.
    if (!meshProgram_.Build("mesh", glsl::kMeshVertex, glsl::kMeshFragment, error) ||
        !skyProgram_.Build("sky", glsl::kFullScreenVertex, glsl::kSkyFragment, error) ||
        !vignetteProgram_.Build("vignette", glsl::kFullScreenVertex, glsl::kVignetteFragment, error) ||
        !uiProgram_.Build("ui", glsl::kUIVertex, glsl::kUIFragment, error))
        return false;

    atlas_ = std::make_unique<UIAtlas>(fontPath);
    // The builder keeps a pointer to the atlas, so the atlas has to be created first and outlive
    // it.
    uiBuilder_ = std::make_unique<UIDrawListBuilder>(*atlas_);
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_->size(), atlas_->size(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas_->pixels().data());
    // The minifying filter set next samples mipmaps; without them the texture would be incomplete.
    // They are built from the level just uploaded, so this must follow glTexImage2D.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &uiVertexBuffer_);
    glGenBuffers(1, &uiIndexBuffer_);
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(e) + " while setting up the renderer";
        return false;
    }
    ready_ = true;
    return true;
}

void GLRenderer::SetViewport(int width, int height) {
    // Sizes of zero or less become 1, which keeps the buffers and the UI projection from having an
    // empty extent.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    // Create rebuilds the whole target, so it is called only when the size has really changed.
    if (offscreen_ && (target_.width() != width_ || target_.height() != height_)) {
        std::string error;
        if (!target_.Create(width_, height_, kMultisamples, error)) Log::Error("Renderer: " + error);
    }
}

bool GLRenderer::SetOffscreen(bool offscreen, std::string& error) {
    // The mode stays on even if Create fails; Render then draws to the default framebuffer while
    // ReadPixels returns false. Switching the mode off keeps the target's buffers.
    offscreen_ = offscreen;
    if (!offscreen) return true;
    return target_.Create(width_, height_, kMultisamples, error);
}

void GLRenderer::Render(Engine& engine) {
    if (!ready_) return;
    const Vector2 viewport{static_cast<float>(width_), static_cast<float>(height_)};
    sceneBuilder_.Build(engine, viewport, scene_);
    uiBuilder_->Build(engine, viewport, ui_);
    stats_ = {};

    if (offscreen_ && target_.valid())
        target_.Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glBindVertexArray(vertexArray_);
    // glClear respects the depth mask, so depth writes must be on or the old depth values would
    // survive.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The sky's bottom colour stands in where the sky is to be drawn. Grading it here matches the
    // grade handed to the sky and mesh programs.
    const Color clear = scene_.hasCamera
                            ? Graded(scene_.clearWithSky ? scene_.skyBottom : scene_.clearColor, scene_.grade)
                            : Color(0.08f, 0.08f, 0.1f);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (scene_.hasCamera) {
        // The view applies first, then the projection. The product is kept for the sky, the meshes
        // and world-space UI.
        viewProjection_ = scene_.projection * scene_.view;
        // Every instance of the frame goes up in one upload; batches draw from their own stretch of it.
        instances_.clear();
        // With batches of 3 and 5 instances, the offsets are 0 and 3 and the shadows start at 8.
        // Empty batches get an entry too, so that offsets and batches share an index.
        batchOffsets_.clear();
        for (const MeshBatch& batch : scene_.batches) {
            batchOffsets_.push_back(instances_.size());
            instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
        }
        shadowOffset_ = instances_.size();
        instances_.insert(instances_.end(), scene_.shadows.begin(), scene_.shadows.end());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
                     instances_.data(), GL_STREAM_DRAW);
        stats_.instances = static_cast<int>(instances_.size());

        if (scene_.clearWithSky) DrawSky();
        // Opaque meshes fill the depth buffer first, so that shadows and transparent meshes, which
        // only test against it, are hidden behind them.
        DrawBatches(false);
        DrawShadows();
        DrawBatches(true);
        DrawVignette();
    }
    DrawUI();
    glBindVertexArray(0);
    // Runs after the frame's draws, so buffers are not freed while the frame is still using them.
    meshes_.ReleaseUnused();
}

// DrawMesh and DrawUI leave arrays 0 to 2 enabled, and the vertex array remembers that. The
// full-screen passes supply no vertex data, so these arrays must be off; DrawMesh turns off 3 to 7
// itself.
void GLRenderer::DisableMeshAttributes() {
    for (GLuint a = 0; a < 3; ++a) glDisableVertexAttribArray(a);
}

void GLRenderer::DrawSky() {
    DisableMeshAttributes();
    glDisable(GL_DEPTH_TEST);
    // The sky must leave the cleared depth untouched, or meshes drawn later could fail the depth
    // test against it.
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    const Matrix4x4 inverse = Matrix4x4::Inverse(viewProjection_);
    glUniformMatrix4fv(skyProgram_.Uniform("u_inverseViewProjection"), 1, GL_FALSE, inverse.data());
    glUniform3f(skyProgram_.Uniform("u_cameraPosition"), scene_.cameraPosition.x, scene_.cameraPosition.y,
                scene_.cameraPosition.z);
    glUniform3f(skyProgram_.Uniform("u_top"), scene_.skyTop.r, scene_.skyTop.g, scene_.skyTop.b);
    glUniform3f(skyProgram_.Uniform("u_bottom"), scene_.skyBottom.r, scene_.skyBottom.g, scene_.skyBottom.b);
    glUniform3f(skyProgram_.Uniform("u_tint"), scene_.grade.tint.r, scene_.grade.tint.g, scene_.grade.tint.b);
    glUniform1f(skyProgram_.Uniform("u_saturation"), scene_.grade.saturation);
    // No vertex arrays are enabled, so the three corners have to come from the vertex shader
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

// Sets the frame-wide uniforms along with the unlit switch, so a caller needs nothing else before
// DrawMesh.
void GLRenderer::UseMeshProgram(bool unlit) {
    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("u_viewProjection"), 1, GL_FALSE, viewProjection_.data());
    const Vector3 d = scene_.lightDirection;
    glUniform3f(meshProgram_.Uniform("u_lightDirection"), d.x, d.y, d.z);
    glUniform3f(meshProgram_.Uniform("u_lightColor"), scene_.lightColor.r, scene_.lightColor.g,
                scene_.lightColor.b);
    glUniform3f(meshProgram_.Uniform("u_ambient"), scene_.ambient.r, scene_.ambient.g, scene_.ambient.b);
    glUniform1f(meshProgram_.Uniform("u_unlit"), unlit ? 1.0f : 0.0f);
    glUniform3f(meshProgram_.Uniform("u_tint"), scene_.grade.tint.r, scene_.grade.tint.g,
                scene_.grade.tint.b);
    glUniform1f(meshProgram_.Uniform("u_saturation"), scene_.grade.saturation);
}

void GLRenderer::DrawBatches(bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are tested against depth but do not write it, so one drawn early
        // does not cut out another drawn behind it later. They blend in the order of the scene's
        // batch list.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Matches no batch at first, so the first one drawn sets up the program; after that,
    // neighbouring batches with the same shading share the setup.
    int boundShading = -1;
    for (size_t i = 0; i < scene_.batches.size(); ++i) {
        const MeshBatch& batch = scene_.batches[i];
        if (batch.transparent != transparent || batch.instances.empty()) continue;
        if (static_cast<int>(batch.shading) != boundShading) {
            UseMeshProgram(batch.shading == ShadingModel::Unlit);
            boundShading = static_cast<int>(batch.shading);
        }
        DrawMesh(batch.mesh, batchOffsets_[i], batch.instances.size(), batch.mirrored);
    }
    // Restores depth writes and turns blending off, so the transparent pass does not leak its
    // state into what follows.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GLRenderer::DrawShadows() {
    if (scene_.shadows.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows are hidden by nearer meshes but leave no depth, so they cannot block the transparent
    // meshes that come next.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Unlit, so the scene's light does not change the shadow colour.
    UseMeshProgram(true);
    DrawMesh(scene_.shadowMesh, shadowOffset_, scene_.shadows.size(), false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws count instances of a mesh, starting at firstInstance in the shared instance buffer.
// Attributes 0 to 2 come from the mesh, 3 to 6 are the columns of the model matrix and 7 is the
// instance colour. The caller must have the mesh program in use and the instances uploaded.
void GLRenderer::DrawMesh(const std::shared_ptr<const Mesh>& mesh, size_t firstInstance, size_t count,
                          bool mirrored) {
    const GLMeshCache::Buffers& buffers = meshes_.Get(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised bytes reach the shader as 0..1, so 255 becomes 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, color)));
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this switch must
    // come after the mesh attributes and before the instance ones.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // OpenGL ES 3.0 has no draw call with a first instance, so the start is built into the
    // attribute offsets: instance 3 begins at byte 240, and its matrix column 2 lies 32 bytes past
    // the start of the model.
    const size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(base + offsetof(InstanceData, model) + column * 16));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    // World space is left-handed and the view mirrors it, so outward faces wind clockwise on screen.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    // The divisors and arrays live in the shared vertex array, so they are reset here for the
    // passes that use no instances.
    for (GLuint a = 3; a <= 7; ++a) {
        glVertexAttribDivisor(a, 0);
        glDisableVertexAttribArray(a);
    }
}

void GLRenderer::DrawVignette() {
    // At zero strength the pass is skipped and costs no draw call.
    if (scene_.grade.vignette <= 0.0f) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    vignetteProgram_.Use();
    glUniform1f(vignetteProgram_.Uniform("u_strength"), scene_.grade.vignette);
    const Color c = scene_.grade.vignetteColor;
    glUniform3f(vignetteProgram_.Uniform("u_color"), c.r, c.g, c.b);
    DisableMeshAttributes();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDisable(GL_BLEND);
}

void GLRenderer::DrawUI() {
    if (ui_.commands.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // With culling off, elements turned or mirrored by their transform still show.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added as it stands, so it has to arrive already multiplied by its
    // alpha, unlike in the mesh passes.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiProgram_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glUniform1i(uiProgram_.Uniform("u_atlas"), 0);

    glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.vertices.size() * sizeof(UIVertex)),
                 ui_.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.indices.size() * sizeof(std::uint32_t)),
                 ui_.indices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex), Offset(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), Offset(offsetof(UIVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          Offset(offsetof(UIVertex, color)));

    // Maps pixel coordinates 0..width and 0..height onto the viewport, so screen-space vertices
    // are given in pixels.
    const Matrix4x4 screen = Matrix4x4::Ortho(0.0f, static_cast<float>(width_), 0.0f,
                                              static_cast<float>(height_), -kUIDepth, kUIDepth);
    for (const UIDrawCommand& command : ui_.commands) {
        // Without a camera viewProjection_ was not computed this frame and may be left over from
        // an earlier one, so world-space commands are skipped.
        if (command.indexCount == 0 || (command.worldSpace && !scene_.hasCamera)) continue;
        const Matrix4x4& matrix = command.worldSpace ? viewProjection_ : screen;
        glUniformMatrix4fv(uiProgram_.Uniform("u_matrix"), 1, GL_FALSE, matrix.data());
        // firstIndex counts indices while GL wants bytes: a first index of 6 becomes offset 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       Offset(command.firstIndex * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.uiTriangles += static_cast<int>(command.indexCount / 3);
    }
    glDisable(GL_BLEND);
}

// Returns the current picture as RGBA with the top row first, from the target in off-screen mode
// and otherwise from the default framebuffer. The latter should be read before the buffers are
// swapped, as its content is not guaranteed afterwards.
bool GLRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!ready_) return false;
    width = width_;
    height = height_;
    if (offscreen_) return target_.Read(rgba);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width_) * 4;
    rgba.resize(bottomUp.size());
    // GL's rows start at the bottom, so they are reversed here to match the order
    // GLRenderTarget::Read gives.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row,
                    &rgba[static_cast<size_t>(y) * row]);
    return true;
}

}  // namespace engine

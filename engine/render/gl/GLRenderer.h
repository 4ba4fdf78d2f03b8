#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/core/Renderer.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneDrawListBuilder.h"
#include "engine/render/UIAtlas.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/UIDrawListBuilder.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLRenderTarget.h"

namespace engine {

// Draws an engine's frame with OpenGL ES 3.0 (WebGL2 on the web): the sky, the scene's batches (one
// instanced draw call each), blob shadows, the vignette, then world-space and screen-space UI from one
// atlas. It only consumes the draw lists that the portable builders make.
class GLRenderer : public Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;
        int uiTriangles = 0;
    };

    GLRenderer() = default;
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Needs a current OpenGL ES 3.0 context. False with the reason when the shaders do not build.
    bool Initialize(std::string& error, const std::string& fontPath = UIAtlas::kDefaultFontPath);
    // The size in pixels of the picture to draw.
    void SetViewport(int width, int height);
    // Draws into an off-screen buffer of the viewport size instead of the window's.
    bool SetOffscreen(bool offscreen, std::string& error);
    bool offscreen() const { return offscreen_; }

    void Render(Engine& engine) override;
    // The last drawn picture as RGBA rows, top row first.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    const Stats& stats() const { return stats_; }
    const SceneDrawList& sceneDrawList() const { return scene_; }
    const UIDrawList& uiDrawList() const { return ui_; }
    const UIAtlas* atlas() const { return atlas_.get(); }

private:
    void DrawSky();
    void DrawBatches(bool transparent);
    void DrawShadows();
    void DrawVignette();
    void DrawUI();
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, size_t firstInstance, size_t count, bool mirrored);
    void UseMeshProgram(bool unlit);
    // Full-screen passes read no vertex buffers.
    void DisableMeshAttributes();

    bool ready_ = false;
    int width_ = 1, height_ = 1;
    bool offscreen_ = false;
    GLRenderTarget target_;
    std::unique_ptr<UIAtlas> atlas_;
    std::unique_ptr<UIDrawListBuilder> uiBuilder_;
    SceneDrawListBuilder sceneBuilder_;
    SceneDrawList scene_;
    UIDrawList ui_;
    GLMeshCache meshes_;
    GLProgram meshProgram_, skyProgram_, vignetteProgram_, uiProgram_;
    GLuint vertexArray_ = 0;
    GLuint instanceBuffer_ = 0, uiVertexBuffer_ = 0, uiIndexBuffer_ = 0;
    GLuint atlasTexture_ = 0;
    std::vector<InstanceData> instances_;
    std::vector<size_t> batchOffsets_;
    size_t shadowOffset_ = 0;
    Matrix4x4 viewProjection_;
    Stats stats_;
};

}  // namespace engine

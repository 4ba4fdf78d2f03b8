#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An off-screen picture to draw into: a multisampled colour and depth buffer, resolved into a plain one
// that can be read back. Used for screenshots and tests, where no window is shown.
class GLRenderTarget {
public:
    GLRenderTarget() = default;
    ~GLRenderTarget();
    GLRenderTarget(const GLRenderTarget&) = delete;
    GLRenderTarget& operator=(const GLRenderTarget&) = delete;

    // (Re)creates the buffers; asks for `samples` samples and falls back to none when refused.
    bool Create(int width, int height, int samples, std::string& error);
    void Bind() const;
    // Resolves the multisampled picture and reads it back as RGBA, top row first.
    bool Read(std::vector<std::uint8_t>& rgba) const;
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return drawFramebuffer_ != 0; }

private:
    void Destroy();

    int width_ = 0, height_ = 0;
    GLuint drawFramebuffer_ = 0, resolveFramebuffer_ = 0;
    GLuint colorBuffer_ = 0, depthBuffer_ = 0, resolveColor_ = 0;
    bool multisampled_ = false;
};

}  // namespace engine

/*
 * Builds an off-screen framebuffer with colour and depth-stencil storage, and reads its picture
 * back into memory. With multisampling there is a second, single-sampled framebuffer, into which
 * Read resolves the picture first. Create starts by destroying what was there and does so again on
 * failure, so valid() tells whether a usable target exists. Create leaves the default framebuffer
 * bound, so Bind must come before drawing.
 */
#include "engine/render/gl/GLRenderTarget.h"

#include <algorithm>

namespace engine {

GLRenderTarget::~GLRenderTarget() {
    Destroy();
}

void GLRenderTarget::Destroy() {
    if (drawFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    GLuint renderbuffers[] = {colorBuffer_, depthBuffer_, resolveColor_};
    for (GLuint rb : renderbuffers)
        if (rb) glDeleteRenderbuffers(1, &rb);
    // Zeroing the names makes a second call harmless and turns valid() false.
    drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveColor_ = 0;
}

bool GLRenderTarget::Create(int width, int height, int samples, std::string& error) {
    Destroy();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With 4 samples asked for and a limit of 2, 2 are used; a result of 1 or less means no
    // multisampling and no resolve framebuffer.
    samples = std::min(samples, static_cast<int>(maxSamples));
    multisampled_ = samples > 1;

    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    // A sample count of 0 gives ordinary single-sampled storage. Colour and depth must use the
    // same count or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled_ ? samples : 0, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled_ ? samples : 0, GL_DEPTH24_STENCIL8,
                                     width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen framebuffer is incomplete";
        Destroy();
        return false;
    }
    // glReadPixels cannot read from a multisampled framebuffer, so a plain colour buffer of the
    // same size and format is needed to resolve into.
    if (multisampled_) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        glGenRenderbuffers(1, &resolveColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the off-screen resolve framebuffer is incomplete";
            Destroy();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GLRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

bool GLRenderTarget::Read(std::vector<std::uint8_t>& rgba) const {
    if (!valid()) return false;
    GLuint source = drawFramebuffer_;
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        // A multisample resolve requires identical source and destination rectangles and matching
        // colour formats. Only colour is copied, as the resolve framebuffer has no depth.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // Rows are packed without padding, which the width * 4 row size below relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width_) * 4;
    rgba.resize(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from row 2.
    for (int y = 0; y < height_; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row,
                    &rgba[static_cast<size_t>(y) * row]);
    // Later drawing goes on into the multisampled framebuffer, not the resolved copy.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    return true;
}

}  // namespace engine

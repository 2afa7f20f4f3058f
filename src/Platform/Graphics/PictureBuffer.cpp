/*
 * Keeps a texture and the framebuffer that draws into it, at a size that Fit changes on demand.
 */
#include "Platform/Graphics/PictureBuffer.h"

#include "Platform/Graphics/OpenGl.h"

namespace engine::detail {

PictureBuffer::~PictureBuffer() {
    // OpenGL ignores the name 0, so a buffer that was never fitted can be destroyed too.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

// True means that the texture has new storage with undefined content, to be drawn again.
bool PictureBuffer::Fit(glm::ivec2 size) {
    if (size == _size) {
        return false;
    }
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glGenTextures(1, &_texture);
    }
    _size = size;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Draw and read bindings may differ, so both are put back.
    GLint drawing = 0;
    GLint reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    return true;
}

} // namespace engine::detail

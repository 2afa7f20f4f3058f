#pragma once

#include "Platform/Graphics/Vertex.h"

namespace engine::detail {

/// A picture that the renderer draws into off the screen: a framebuffer with one texture of RGBA pixels.
class PictureBuffer {
public:
    PictureBuffer() = default;
    PictureBuffer(const PictureBuffer&) = delete;
    PictureBuffer& operator=(const PictureBuffer&) = delete;
    ~PictureBuffer();

    /// Makes the picture this large; the pixels are undefined when it was not. True when it was not.
    bool Fit(glm::ivec2 size);
    unsigned Framebuffer() const { return _framebuffer; }
    unsigned Texture() const { return _texture; }
    glm::ivec2 Size() const { return _size; }

private:
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    glm::ivec2 _size{0};
};

} // namespace engine::detail

#pragma once

#include <span>

#include "Platform/Graphics/Damage.h"

namespace engine::detail {

/// Shows rectangles of the window's back buffer without swapping it, where the system can. The back buffer then keeps
/// its pixels from frame to frame, so a frame can be drawn where it is, and one that changes little costs little to
/// show. Without a software rasteriser that is most of what a frame costs.
class SubBufferCopy {
public:
    /// For the current OpenGL context.
    SubBufferCopy();

    bool IsAvailable() const { return _copy != nullptr; }
    /// In pixels of the window from its bottom left.
    void Show(std::span<const Damage::Box> boxes) const;

private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    CopyFunction _copy = nullptr;
};

} // namespace engine::detail

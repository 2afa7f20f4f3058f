#pragma once

#include <span>
#include <vector>

#include "Platform/Graphics/Damage.h"

namespace engine::detail {

/// Shows rectangles of the window's back buffer without swapping it, where the system can. The back buffer then keeps
/// its pixels from frame to frame, so a frame can be drawn where it is, and one that changes little costs little to
/// show. Without a software rasteriser that is most of what a frame costs.
class SubBufferCopy {
public:
    /// About as many pixels as the display costs to copy as one more copy request costs: each request waits for the
    /// display's answer, and on a software rasteriser makes the driver finish its work first.
    static constexpr int64_t RequestPixels = int64_t{1} << 16;

    /// For the current OpenGL context.
    SubBufferCopy();

    bool IsAvailable() const { return _copy != nullptr; }
    /// In pixels of the window from its bottom left. Boxes that lie close together are shown as one.
    void Show(std::span<const Damage::Box> boxes);

    /// Joins boxes, the pair whose bounding box adds the fewest pixels first, while that adds fewer than
    /// `RequestPixels`. The back buffer holds the whole picture, so showing more of it than changed shows the same.
    static void Join(std::vector<Damage::Box>& boxes);

private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    CopyFunction _copy = nullptr;
    std::vector<Damage::Box> _shown;
};

} // namespace engine::detail

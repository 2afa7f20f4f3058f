#pragma once

#include <span>
#include <vector>

#include "Platform/Graphics/PictureBuffer.h"
#include "Platform/Graphics/Vertex.h"

namespace engine::detail {

/// The pixels of the polygons that frames have begun with alike, such as a table's floor and cloth or a lobby's
/// backdrop. A frame that begins with the same polygons again starts from a copy of those pixels, and fills only
/// the rest. The copy is exact, so the picture is the same as if all were drawn.
class RetainedStart {
public:
    /// What the pixels of a frame's polygons depend on besides the polygons.
    struct Setting {
        glm::ivec2 window{0};
        glm::ivec2 viewport{0};
        Color background;
        bool backgroundHidden = false;

        bool operator==(const Setting&) const = default;
    };
    /// A frame's polygons, as triangles in the order of drawing.
    struct Polygons {
        std::span<const Vertex> vertices;
        std::span<const Run> runs;
    };

    /// Room for so many, so that frames up to that size allocate nothing.
    RetainedStart(size_t vertices, size_t runs);

    /// How many of the frame's vertices the kept pixels show, when the frame begins with them; otherwise 0.
    size_t Covered(const Setting& setting, Polygons frame) const;
    /// Holds the kept pixels, one texel for each pixel of the viewport.
    unsigned Texture() const { return _pixels.Texture(); }
    /// Where the frame's vertices that are worth keeping end, when they go beyond the `drawn` ones: what the last
    /// frame began with too. Until `Keep`, nothing else is drawn.
    size_t WorthKeeping(const Setting& setting, Polygons frame, size_t drawn) const;
    /// Whether the frame is worth drawing whole for its start to be kept again: it begins with only part of what the
    /// kept pixels show, as when something that was still as they were kept moves again, and what it begins with
    /// alike with the last frame is worth keeping.
    bool WorthRestarting(const Setting& setting, Polygons frame) const;
    /// Copies the viewport, which shows the frame's vertices up to `end` now.
    void Keep(const Setting& setting, Polygons frame, size_t end);
    /// For the next frame to be compared with.
    void Remember(Polygons frame);
    /// The texels of the texture within `uv` are being replaced: kept pixels that came from them are given up.
    void Forget(unsigned texture, const Rect& uv);

    /// The vertices that both begin with, in whole triangles of the same materials.
    static size_t CommonStart(Polygons one, Polygons other);

private:
    /// Copies of polygons, held for comparing.
    struct Copy {
        Copy(size_t vertexCount, size_t runCount);
        void Assign(Polygons polygons, size_t end);
        Polygons View() const { return {vertices, runs}; }

        std::vector<Vertex> vertices;
        std::vector<Run> runs;
    };

    /// In the currently bound framebuffer, whose viewport lies at `corner`.
    void CopyFromViewport(glm::ivec2 corner, glm::ivec2 size) const;

    PictureBuffer _pixels;
    /// What the kept pixels show, and in what setting.
    Copy _kept;
    Setting _keptSetting;
    Copy _last;
};

} // namespace engine::detail

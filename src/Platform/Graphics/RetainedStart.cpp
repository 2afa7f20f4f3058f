/*
 * Compares a frame's triangles with two stored copies: those whose pixels are held in a texture,
 * and those of the last frame. `Covered` tells whether the held pixels can stand in for the
 * frame's start, `WorthKeeping` and `WorthRestarting` weigh taking new ones, and `Keep` takes them
 * from the bound framebuffer. `Remember` overwrites the last frame's copy, so it belongs after
 * those comparisons. `Forget` is needed because a texture's new contents do not show in the
 * vertices that are compared.
 */
#include "Platform/Graphics/RetainedStart.h"

#include <algorithm>
#include <cmath>

#include "Platform/Graphics/OpenGl.h"

namespace engine::detail {
namespace {

/// In viewports: the least that a copy must spare filling to be worth taking, since taking it costs about as much as
/// filling a viewport with the cheapest polygons.
constexpr float LeastKeptScreens = 0.5f;

/// About how many viewports the triangles fill, overlaps counted.
float Screens(std::span<const Vertex> triangles, glm::ivec2 viewport) {
    // Keeps the division below from meeting a depth of zero or less.
    constexpr float NearestDepth = 1e-3f;
    const Vec2 size(viewport);
    const auto pixel = [&](const Vertex& vertex) {
        // Corners are clamped to the viewport one by one, so a triangle that lies partly outside
        // is only estimated.
        return glm::clamp(Vec2(vertex.position) / std::max(vertex.position.z, NearestDepth), Vec2(0), size);
    };
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 corner = pixel(triangles[i]);
        const Vec2 one = pixel(triangles[i + 1]) - corner;
        const Vec2 other = pixel(triangles[i + 2]) - corner;
        // Half the cross product of two edges is the triangle's area, and `abs` makes the winding
        // irrelevant.
        area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    return area / (size.x * size.y);
}

/// The framebuffer that the frame is drawn into.
GLint Target() {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    return target;
}

} // namespace

RetainedStart::RetainedStart(size_t vertices, size_t runs) : _kept(vertices, runs), _last(vertices, runs) {}

size_t RetainedStart::Covered(const Setting& setting, Polygons frame) const {
    const size_t kept = _kept.vertices.size();
    // All or nothing: if the frame differs before the last kept vertex, the picture already shows
    // something that the frame does not have.
    return kept > 0 && setting == _keptSetting && CommonStart(frame, _kept.View()) == kept ? kept : 0;
}

size_t RetainedStart::WorthKeeping(const Setting& setting, Polygons frame, size_t drawn) const {
    const size_t end = CommonStart(frame, _last.View());
    // Only the triangles beyond `drawn` count, since the earlier ones are spared already. In a
    // viewport of 1000 by 500 they must fill about 250,000 pixels.
    if (end <= drawn || Screens(frame.vertices.subspan(drawn, end - drawn), setting.viewport) < LeastKeptScreens) {
        return drawn;
    }
    return end;
}

bool RetainedStart::WorthRestarting(const Setting& setting, Polygons frame) const {
    // If 300 vertices are kept and the frame shares the first 120, `Covered` gives 0 but
    // `CommonStart` gives 120. The last test then measures from 0, because a restart draws
    // everything again.
    return setting == _keptSetting && !_kept.vertices.empty() && Covered(setting, frame) == 0 &&
           CommonStart(frame, _kept.View()) > 0 && WorthKeeping(setting, frame, 0) > 0;
}

void RetainedStart::Keep(const Setting& setting, Polygons frame, size_t end) {
    _pixels.Fit(setting.viewport);
    // The viewport is centred in the window: 887 rows of 1080 start at row 96.
    CopyFromViewport((setting.window - setting.viewport) / 2, setting.viewport);
    _kept.Assign(frame, end);
    _keptSetting = setting;
}

void RetainedStart::Remember(Polygons frame) {
    _last.Assign(frame, frame.vertices.size());
}

// Goes through the kept triangles run by run, and compares the bounds of their texture coordinates
// with `uv`. One hit gives up everything that is kept.
void RetainedStart::Forget(unsigned texture, const Rect& uv) {
    for (size_t start = 0; const Run& run : _kept.runs) {
        const size_t end = start + static_cast<size_t>(run.vertexCount);
        for (size_t i = start; run.material.texture == texture && i + 2 < end; i += 3) {
            const std::span<const Vertex> triangle = std::span(_kept.vertices).subspan(i, 3);
            const Vec2 least = glm::min(glm::min(triangle[0].uv, triangle[1].uv), triangle[2].uv);
            const Vec2 most = glm::max(glm::max(triangle[0].uv, triangle[1].uv), triangle[2].uv);
            // Bounds that merely touch count as a hit, which at worst costs a new copy.
            if (glm::all(glm::lessThanEqual(least, uv.max) && glm::greaterThanEqual(most, uv.min))) {
                // Without vertices `Covered` returns 0, so the texture is left as it is but no
                // longer used.
                _kept.Assign({}, 0);
                return;
            }
        }
        start = end;
    }
}

// Walks both lists of runs in step, with `start` as the first vertex of the current run in both.
size_t RetainedStart::CommonStart(Polygons one, Polygons other) {
    size_t start = 0;
    for (size_t i = 0; i < std::min(one.runs.size(), other.runs.size()); ++i) {
        const Run& mine = one.runs[i];
        const Run& theirs = other.runs[i];
        if (mine.material != theirs.material) {
            break;
        }
        const auto count = static_cast<size_t>(std::min(mine.vertexCount, theirs.vertexCount));
        const auto first = one.vertices.begin() + static_cast<ptrdiff_t>(start);
        const auto same = static_cast<size_t>(
            std::mismatch(first, first + static_cast<ptrdiff_t>(count), other.vertices.begin() + start).first - first);
        if (same < count) {
            // Rounded down to whole triangles: if 7 vertices agree after a start of 6, the result
            // is 12.
            return start + same / 3 * 3;
        }
        start += count;
        // After runs of unequal length the lists no longer line up: one still has vertices of this
        // material where the other goes on to its next run.
        if (mine.vertexCount != theirs.vertexCount) {
            break;
        }
    }
    return start;
}

RetainedStart::Copy::Copy(size_t vertexCount, size_t runCount) {
    vertices.reserve(vertexCount);
    runs.reserve(runCount);
}

void RetainedStart::Copy::Assign(Polygons polygons, size_t end) {
    vertices.assign(polygons.vertices.begin(), polygons.vertices.begin() + static_cast<ptrdiff_t>(end));
    runs.clear();
    for (size_t start = 0; const Run& run : polygons.runs) {
        if (start >= end) {
            break;
        }
        // The last run is cut at `end`: runs of 6 and 9 vertices with an end of 12 are stored as 6
        // and 6.
        runs.push_back({run.material, static_cast<int>(std::min(start + run.vertexCount, end) - start)});
        start += run.vertexCount;
    }
}

void RetainedStart::CopyFromViewport(glm::ivec2 corner, glm::ivec2 size) const {
    const GLint target = Target();
    // A blit reads from the read framebuffer, which need not be the one that the frame is drawn
    // into.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pixels.Framebuffer());
    glBlitFramebuffer(corner.x, corner.y, corner.x + size.x, corner.y + size.y, 0, 0, size.x, size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the frame's target for both reading and drawing, so that drawing can go on where it
    // was.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace engine::detail

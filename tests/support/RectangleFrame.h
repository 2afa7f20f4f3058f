#pragma once

#include <vector>

#include "Platform/Graphics/RetainedStart.h"

/// A frame's polygons as the renderer collects them: rectangles in the order of drawing, two triangles each, in runs
/// of one material.
struct RectangleFrame {
    /// The texture is stretched over so many pixels from the bottom left of the view.
    explicit RectangleFrame(engine::Vec2 texturePixels = engine::Vec2(1)) : texturePixels(texturePixels) {}

    /// At `depth`, the rectangle still covers `pixels` in the view.
    RectangleFrame& Add(const engine::Rect& pixels, const engine::detail::Material& material = {},
                        glm::u8vec4 color = glm::u8vec4(255), float depth = 1) {
        const auto corner = [&](engine::Vec2 point) {
            return engine::detail::Vertex{engine::Vec3(point * depth, depth), point / texturePixels, color};
        };
        const engine::detail::Vertex a = corner(pixels.min);
        const engine::detail::Vertex b = corner({pixels.max.x, pixels.min.y});
        const engine::detail::Vertex c = corner(pixels.max);
        const engine::detail::Vertex d = corner({pixels.min.x, pixels.max.y});
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
        if (runs.empty() || runs.back().material != material) {
            runs.push_back({material, 0});
        }
        runs.back().vertexCount += 6;
        return *this;
    }

    engine::detail::RetainedStart::Polygons Polygons() const { return {vertices, runs}; }

    engine::Vec2 texturePixels;
    std::vector<engine::detail::Vertex> vertices;
    std::vector<engine::detail::Run> runs;
};

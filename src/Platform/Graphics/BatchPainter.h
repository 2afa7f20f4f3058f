#pragma once

#include <vector>

#include "Platform/Graphics/Batch.h"
#include "Platform/Graphics/ImageStore.h"
#include "Platform/Graphics/PaintMemo.h"
#include "Platform/Graphics/Painter.h"
#include "Platform/Graphics/Polygon.h"

namespace engine::detail {

/// Turns sprites and text into polygons. Slicing, filling and clipping are all done here, in geometry, so that none
/// of them costs a draw call or a line of the shader.
class BatchPainter final : public Painter {
public:
    BatchPainter(Batch& batch, ImageStore& images) : _batch(batch), _images(images) {}

    /// Begins a pass. The projection is as `Camera::Projection` describes it; the interface's is the identity.
    void Begin(glm::ivec2 viewport, const Mat4& projection);

    void SetTransform(const Mat4& localToWorld) override;
    void Draw(const Sprite& sprite, const Rect& rect, Color tint, Fill fill, Blend blend) override;
    void Draw(const TextBlock& text, const Rect& box, Color color) override;
    void PushClip(const Rect& screenRect) override;
    void PopClip() override;
    bool CouldShow(Vec3 point, float reach) const override;

private:
    /// What the polygons of one sprite or glyph have in common.
    struct Brush {
        Material material;
        glm::u8vec4 color;
        Fill fill = {};
        /// What the fill's amount is a part of.
        Rect whole = {};
    };

    /// What the polygons of a call follow from, besides its own arguments.
    PaintMemo::Key KeyOfState() const;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Fill fill, Blend blend);
    void DrawText(const TextBlock& text, const Rect& box, Color color);
    void DrawPlain(const Rect& rect, Brush brush);
    void DrawStretched(Picture& picture, const Rect& rect, Brush brush);
    void DrawSliced(Picture& picture, const Insets& borders, const Rect& rect, Brush brush);
    void DrawGlyphs(const ShapedText& text, Vec2 topLeft, ImageStore::TypeSize type, Color color, bool asShadow);

    void EmitSmooth(const TextureRegion& region, const Rect& rect, Brush brush);
    void EmitUpright(const Rect& rect, const Rect& uv, bool opaque, bool exact, Brush brush);
    void Emit(const Polygon& polygon, const Brush& brush);
    void EmitClipped(Polygon polygon, const Brush& brush);
    void Add(std::span<const Vertex> convexPolygon, const Material& material);
    void DiscardHidden();

    Vec3 Project(Vec2 local) const { return _toPixels * Vec3(local, 1); }
    /// Whether the rectangle of the current space, as projected, holds all of a rectangle of pixels.
    bool Covers(const Rect& local, const Rect& pixels) const;
    Footprint FootprintOf(const Rect& rect) const;
    bool IsOutOfSight(const Rect& rect) const;
    // These three hold for an upright transform only.
    Vec2 PixelScale() const { return {_toPixels[0].x, _toPixels[1].y}; }
    Vec2 Snap(Vec2 local) const;
    Rect PixelRect(const Rect& local) const;

    Batch& _batch;
    ImageStore& _images;
    Vec2 _viewport{0};
    Mat4 _worldToPixels{1};
    /// From (x, y, 1) of the current space to a vertex's position.
    glm::mat3 _toPixels{1};
    bool _upright = true;
    /// In pixels. The first is the viewport.
    std::vector<Rect> _clips;
    PaintMemo _memo;
};

} // namespace engine::detail

/*
 * Turns sprites and text blocks into convex, tinted polygons in pixel coordinates and passes them
 * to the batch. A draw call first builds a key from the transform, the clips and its own
 * arguments. If the memo can replay that key, the painting is skipped; otherwise it runs between
 * the start and end of a recording, and its polygons reach batch and memo alike. Painting picks a
 * raster for the current pixel scale, lays out quads in local units, cuts them to the fill and the
 * clip, and projects the corners. Begin must come first in a frame, since it sets the viewport,
 * the projection and the bottom clip that the rest relies on.
 */
#include "Platform/Graphics/BatchPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Graphics/Screen.h"

namespace engine::detail {
namespace {

/// In pixels. From this area on, a cheaper way to fill is worth a draw call.
constexpr float LargeArea = 150'000;
// Projected depths up to this count as too near the camera to divide by.
constexpr float NearestDepth = 0.05f;
/// The relative error up to which a transform counts as upright.
constexpr float UprightTolerance = 5e-4f;
constexpr int WhiteSide = 8;
// Gives a tilted plain fill a border, so that DrawSliced adds its smoothing fringe around it.
constexpr float WhiteBorder = 2;

/// Plain fills are drawn from this, so that they share the draw calls of their neighbours.
Picture& White() {
    // Made on the first call and kept, so the returned reference stays good from frame to frame.
    static const auto white = MakeBitmapPicture(
        "White", {WhiteSide, WhiteSide, std::vector<uint8_t>(size_t{WhiteSide} * WhiteSide * 4, UINT8_MAX)});
    return *white;
}

// Scales the light by alpha, and adds a half so that the cut to bytes rounds to nearest. Red at
// alpha 0.5 gives (128, 0, 0, 128), or (128, 0, 0, 0) when additive: with no alpha of its own, it
// takes nothing away from what lies beneath under premultiplied blending.
glm::u8vec4 Premultiply(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const Vec3 light = Vec3(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)) * alpha;
    return {glm::vec4(light, blend == Blend::Additive ? 0 : alpha) * 255.f + 0.5f};
}

// Without the test for emptiness, two negative sides would multiply to a positive area.
float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// The cut that keeps what lies within half a turn after `turns`, counted from twelve o'clock.
Vec3 HalfTurnAfter(float turns, Vec2 centre, bool clockwise) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 normal(std::cos(angle) * (clockwise ? 1.f : -1.f), -std::sin(angle));
    // A cut (a, b, c) keeps the points where a*x + b*y + c is positive; this c puts the line
    // through the centre. Clockwise at 0 turns the normal is (1, 0), which keeps the right half.
    return {normal, -glm::dot(normal, centre)};
}

} // namespace

void BatchPainter::Begin(glm::ivec2 viewport, const Mat4& projection) {
    _memo.BeginFrame(_images.Frame());
    _viewport = viewport;
    // The translation is multiplied by w, so after the perspective divide the view's centre lands
    // in the middle of the viewport.
    const Mat4 fromCentre = glm::translate(Mat4(1), Vec3(_viewport / 2.f, 0));
    _worldToPixels = glm::scale(fromCentre, Vec3(Screen::PixelsPerUnit())) * projection;
    // Drops clips left over from the last frame. The first entry stays the whole viewport, and
    // other methods read front and back without checking for an empty stack.
    _clips.assign(1, {{0, 0}, _viewport});
    SetTransform(Mat4(1));
}

// What is drawn lies in the local plane z = 0, so the z column is left out and a 3x3 matrix
// suffices, from local x, y, 1 to pixel x, y and depth.
void BatchPainter::SetTransform(const Mat4& localToWorld) {
    const auto column = [&](int index) {
        const glm::vec4 projected = _worldToPixels * localToWorld[index];
        return Vec3(projected.x, projected.y, projected.w);
    };
    const Vec3 x = column(0);
    const Vec3 y = column(1);
    const Vec3 origin = column(3);
    // Adds up rotation and shear, and the change of depth per unit weighted by the viewport's
    // width, so that slight perspective counts as well.
    const float skew = std::abs(x.y) + std::abs(y.x) + (std::abs(x.z) + std::abs(y.z)) * _viewport.x;
    const float tolerance = std::min(std::abs(x.x), std::abs(y.y)) * UprightTolerance;
    // At 100 pixels per unit the skew must stay below 0.05. A scale of zero makes the tolerance
    // zero and fails the strict comparison, so upright code can divide by the scale. Mirrored
    // transforms do pass, which is why callers take the scale's absolute value.
    _upright = origin.z > NearestDepth && skew < tolerance;
    // Dividing by the depth up front makes it 1 for upright drawing, so projected points are
    // pixels already. Snap and PixelRect depend on this.
    _toPixels = _upright ? glm::mat3(Vec3(x.x, 0, 0), Vec3(0, y.y, 0), origin) / origin.z : glm::mat3(x, y, origin);
}

void BatchPainter::Draw(const Sprite& sprite, const Rect& rect, Color tint, Fill fill, Blend blend) {
    PaintMemo::Key key = KeyOfState();
    // Whatever DrawSprite reads must go into the key, or a replay would show an outdated result.
    key.Add(sprite.Source()).Add(sprite ? sprite.Borders() : Insets()).Add(rect).Add(tint).Add(fill).Add(blend);
    if (_memo.Replay(key, _batch, _images)) {
        return;
    }
    _memo.BeginRecording(key, _images, sprite);
    DrawSprite(sprite, rect, tint, fill, blend);
    _memo.EndRecording(_images);
}

// The shadow's alpha is multiplied by this colour's, so a transparent colour hides the shadow too.
void BatchPainter::Draw(const TextBlock& text, const Rect& box, Color color) {
    if (color.a <= 0 || text.String().empty()) {
        return;
    }
    // Whatever the painting reads of the text and its style goes into its shaping, which a revision names.
    PaintMemo::Key key = KeyOfState();
    key.Add(text.Shaped().revision).Add(box).Add(color);
    if (_memo.Replay(key, _batch, _images)) {
        return;
    }
    _memo.BeginRecording(key, _images);
    DrawText(text, box, color);
    _memo.EndRecording(_images);
}

PaintMemo::Key BatchPainter::KeyOfState() const {
    PaintMemo::Key key;
    // The clips in between need no place in the key: each was narrowed by the one below, so the
    // last holds their combined effect.
    key.Add(_toPixels).Add(_upright).Add(_clips.front()).Add(_clips.back());
    return key;
}

void BatchPainter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, Fill fill, Blend blend) {
    // The whole rectangle travels with the brush, so that a partial fill is measured across it
    // even when the sprite is drawn in several cells.
    const Brush brush{.color = Premultiply(tint, blend), .fill = fill, .whole = rect};
    // Tests all four bytes, since an additive colour has zero alpha and still shows. The negated
    // comparison also turns away an amount that is NaN.
    const bool unseen = brush.color == glm::u8vec4(0) || !(fill.amount > 0) || rect.IsEmpty() || IsOutOfSight(rect);
    if (unseen || (sprite && sprite.Source()->broken)) {
        return;
    }
    if (!sprite) {
        DrawPlain(rect, brush);
    } else if (sprite.Borders() == Insets()) {
        DrawStretched(*sprite.Source(), rect, brush);
    } else {
        DrawSliced(*sprite.Source(), sprite.Borders(), rect, brush);
    }
}

void BatchPainter::DrawText(const TextBlock& text, const Rect& box, Color color) {
    const ShapedText& shaped = text.Shaped();
    const TextStyle& style = text.Style();
    // The y axis points up, so spare height moves the text down from the box's top: 40 units of
    // text in a box of 100, at a fraction of 0.5, starts 30 below it.
    const Vec2 topLeft(box.min.x + (box.Width() - shaped.boxWidth) * AlignFraction(style.align),
                       box.max.y - (box.Height() - shaped.size.y) * AlignFraction(style.verticalAlign));
    // Glyphs may stick out of their line by about an em, and text wider than its box overhangs it;
    // both widen the area tested for sight.
    const float spill = shaped.emSize + std::max(shaped.size.x - shaped.boxWidth, 0.f);
    const Rect reach{topLeft - Vec2(spill, shaped.size.y + shaped.emSize),
                     topLeft + Vec2(shaped.boxWidth + spill, shaped.emSize)};
    if (IsOutOfSight(reach)) {
        return;
    }
    const ImageStore::TypeSize type = _images.ChooseTypeSize(shaped, FootprintOf(reach));
    // The shadow goes first so that the text covers it. Both use the one type size chosen above.
    if (style.shadow.a > 0) {
        DrawGlyphs(shaped, topLeft + style.shadowOffset, type, style.shadow.WithAlpha(style.shadow.a * color.a), true);
    }
    DrawGlyphs(shaped, topLeft, type, color, false);
}

// Takes units from the viewport's centre and rounds to whole pixels. Intersecting with the clip in
// force means that a nested clip can narrow the view but not widen it.
void BatchPainter::PushClip(const Rect& screenRect) {
    const auto toPixel = [&](Vec2 point) { return glm::round(_viewport / 2.f + point * Screen::PixelsPerUnit()); };
    _clips.push_back(_clips.back().Intersection({toPixel(screenRect.min), toPixel(screenRect.max)}));
}

void BatchPainter::PopClip() {
    // The viewport's own clip stays, whatever the number of calls.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

/// The cube around the reach holds all of it, and lies out of sight when each of its corners lies beyond one edge.
bool BatchPainter::CouldShow(Vec3 point, float reach) const {
    const Rect& clip = _clips.back();
    if (clip.IsEmpty()) {
        return false;
    }
    glm::bvec2 afterMin(false);
    glm::bvec2 beforeMax(false);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner's number choose the sign on each axis, which yields the
        // cube's eight corners.
        const Vec3 offset((corner & 1) ? reach : -reach, (corner & 2) ? reach : -reach, (corner & 4) ? reach : -reach);
        const glm::vec4 projected = _worldToPixels * glm::vec4(point + offset, 1);
        // Near or behind the camera, a corner's projection tells nothing.
        if (!(projected.w > NearestDepth) || !std::isfinite(projected.x + projected.y)) {
            return true;
        }
        // Compares against the edge times w rather than dividing; w is positive here, so the order
        // holds.
        afterMin = afterMin || glm::greaterThan(Vec2(projected), clip.min * projected.w);
        beforeMax = beforeMax || glm::lessThan(Vec2(projected), clip.max * projected.w);
    }
    return glm::all(afterMin && beforeMax);
}

void BatchPainter::DrawPlain(const Rect& rect, Brush brush) {
    // Off the grid, edges need the fringe that DrawSliced adds.
    if (!_upright) {
        DrawSliced(White(), WhiteBorder, rect, brush);
        return;
    }
    // A hairline keeps one pixel.
    const Vec2 min = Snap(rect.min);
    const Rect snapped{min, glm::max(Snap(rect.max), min + glm::step(0.5f, rect.Size()) / glm::abs(PixelScale()))};
    Rect uv;
    if (AreaOf(PixelRect(snapped)) < LargeArea) {
        const TextureRegion white = _images.Find(White(), White().size, {Vec2(1), true}).value();
        brush.material.texture = white.texture;
        // Both corners sit at the white region's centre, so filtering cannot reach its edge.
        uv.min = uv.max = white.Uv(Vec2(white.size) / 2.f);
    }
    EmitUpright(snapped, uv, true, false, brush);
}

void BatchPainter::DrawStretched(Picture& picture, const Rect& rect, Brush brush) {
    const Footprint footprint = FootprintOf(rect);
    const std::optional<TextureRegion> region = _images.Find(picture, rect.Size(), footprint);
    if (!region) {
        return;
    }
    brush.material.texture = region->texture;
    const Vec2 texels = region->size;
    const Vec2 pixels = rect.Size() * footprint.pixelsPerUnit;
    // The raster has just the size wanted, so it is drawn texel for pixel. Its size is recomputed
    // from the texels and its corner snapped, which keeps the two grids aligned.
    if (_upright && region->size == ImageStore::ExactSize(pixels)) {
        const Vec2 size = texels / footprint.pixelsPerUnit;
        const Vec2 min = Snap(rect.Center() - size / 2.f);
        EmitUpright({min, min + size}, {region->Uv({0, 0}), region->Uv(texels)}, region->opaque, true, brush);
    } else if (_upright && (region->opaque || texels.x < pixels.x / 2 || texels.y < pixels.y / 2)) {
        // Half a texel in, or the margin would show as a faded edge.
        const Rect uv{region->Uv(Vec2(0.5f)), region->Uv(texels - 0.5f)};
        EmitUpright({Snap(rect.min), Snap(rect.max)}, uv, region->opaque, false, brush);
    } else {
        EmitSmooth(*region, rect, brush);
    }
}

void BatchPainter::DrawSliced(Picture& picture, const Insets& borders, const Rect& rect, Brush brush) {
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
    // Borders of 10 and 10 in a width of 15 give 0.75, which then applies to both axes. The floor
    // in the line above avoids dividing by zero where an axis has no borders.
    const float shrink = std::min({room.x, room.y, 1.f});
    const Footprint footprint = FootprintOf(rect);
    const std::optional<TextureRegion> region =
        _images.Find(picture, picture.size, {footprint.pixelsPerUnit * shrink, _upright});
    if (!region) {
        return;
    }
    brush.material.texture = region->texture;

    const Vec2 texels = region->size;
    const Vec2 lowTexels = glm::min(glm::round(low / picture.size * texels), texels);
    // Limited to what the low border leaves, so that rounding cannot make the two overlap.
    const Vec2 highTexels = glm::min(glm::round(high / picture.size * texels), texels - lowTexels);
    const bool exact =
        _upright && region->size == ImageStore::ExactSize(picture.size * footprint.pixelsPerUnit * shrink);
    const Vec2 texel = exact ? 1.f / footprint.pixelsPerUnit : picture.size * shrink / texels;
    const Rect outer = exact ? Rect{Snap(rect.min), Snap(rect.max)} : rect;
    // Both inner lines are held within the rectangle and in order, so no cell turns inside out
    // when the borders fill it.
    const Vec2 innerMin = glm::min(outer.min + lowTexels * texel, outer.max);
    const Vec2 innerMax = glm::max(outer.max - highTexels * texel, innerMin);

    // Off the pixel grid, a side that has a border reaches a texel into the margin, which smooths its edge.
    const Vec2 lowFringe = exact ? Vec2(0) : glm::min(lowTexels, 1.f);
    const Vec2 highFringe = exact ? Vec2(0) : glm::min(highTexels, 1.f);
    const std::array<Vec2, 4> lines{outer.min - lowFringe * texel, innerMin, innerMax, outer.max + highFringe * texel};
    // The middle is stretched between the centres of its end texels, so that the borders do not smear into it.
    const Vec2 inset = glm::min((texels - lowTexels - highTexels) / 2.f, 0.5f);
    // With 32 texels, borders of 5 and no fringe, the three spans are 0 to 5, 5.5 to 26.5 and 27
    // to 32.
    const std::array<Vec2, 3> from{-lowFringe, lowTexels + inset, texels - highTexels};
    const std::array<Vec2, 3> to{lowTexels, texels - highTexels - inset, texels + highFringe};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            if (!cell.IsEmpty()) {
                Emit({cell, {region->Uv({from[column].x, from[row].y}), region->Uv({to[column].x, to[row].y})}}, brush);
            }
        }
    }
}

void BatchPainter::DrawGlyphs(const ShapedText& text, Vec2 topLeft, ImageStore::TypeSize type, Color color,
                              bool asShadow) {
    const glm::u8vec4 ink = Premultiply(color, Blend::Normal);
    // Glyphs with colours of their own are only faded by the ink's alpha, except in a shadow,
    // which takes the ink's colour.
    const glm::u8vec4 ownColours = asShadow ? ink : glm::u8vec4(ink.a);
    const Vec2 texel = type.exact ? 1.f / glm::abs(PixelScale()) : Vec2(text.emSize / type.emPixels);
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        Vec2 origin = topLeft + glyph.origin;
        int phase = 0;
        if (type.exact) {
            constexpr float Phases = ImageStore::GlyphPhases;
            // Phases count from the block's own corner, so that text which slides keeps its rasters.
            const float steps = std::round(glyph.origin.x / texel.x * Phases);
            const float wholePixels = std::floor(steps / Phases);
            phase = static_cast<int>(steps - wholePixels * Phases);
            // Snaps the block's left edge and the glyph's own height, then adds whole pixels, so
            // the raster's texels fall on the pixel grid.
            origin = Snap({topLeft.x, origin.y}) + Vec2(wholePixels * texel.x, 0);
        }
        const ImageStore::GlyphImage& image = _images.Find(glyph, type.emPixels, phase);
        if (!image.blank) {
            const Vec2 texels = image.region.size;
            const Vec2 min = origin + image.offset * texel;
            Emit({{min, min + texels * texel}, {image.region.Uv({0, 0}), image.region.Uv(texels)}},
                 {{image.region.texture}, image.coloured ? ownColours : ink});
        }
    }
}

/// Reaches a texel into the transparent margin, so that filtering smooths the edge at any angle.
void BatchPainter::EmitSmooth(const TextureRegion& region, const Rect& rect, Brush brush) {
    const Vec2 texels = region.size;
    const Vec2 texel = rect.Size() / texels;
    // A texel in from the edge, filtering reads opaque texels only. Where that covers the whole view, each pixel
    // comes out the same without blending, and what was drawn before is hidden: a software rasteriser then neither
    // reads the pixels beneath nor fills what lay under them.
    const Rect& view = _clips.front();
    if (region.opaque && brush.color.a == UINT8_MAX && brush.fill.amount >= 1 && _clips.back() == view &&
        Covers({rect.min + texel, rect.max - texel}, view)) {
        // The discard must come before the Emit below, or it would drop this very polygon.
        brush.material.blended = false;
        DiscardHidden();
    }
    // Rectangle and texture coordinates grow by the same one texel, so the picture keeps its
    // scale.
    Emit({{rect.min - texel, rect.max + texel}, {region.Uv(Vec2(-1)), region.Uv(texels + 1.f)}}, brush);
}

/// For a rectangle on whole pixels, which can take the short cuts that matter without a graphics card.
void BatchPainter::EmitUpright(const Rect& rect, const Rect& uv, bool opaque, bool exact, Brush brush) {
    // Only the part inside the clip counts towards the area, since that is what gets filled.
    const Rect shown = PixelRect(rect).Intersection(_clips.back());
    if (AreaOf(shown) >= LargeArea) {
        brush.material.filtered = !exact;
        // Small rectangles keep the material's defaults and so can share a draw call with their
        // neighbours.
        brush.material.blended = !opaque || brush.color.a < UINT8_MAX;
    }
    if (!brush.material.blended && brush.fill.amount >= 1 && shown == _clips.front()) {
        DiscardHidden();
    }
    Emit({rect, uv}, brush);
}

void BatchPainter::Emit(const Polygon& polygon, const Brush& brush) {
    // Cuts a copy, because a radial fill may need the polygon twice.
    const auto emitCut = [&](std::initializer_list<Vec3> cuts) {
        Polygon part = polygon;
        for (const Vec3 cut : cuts) {
            part.Cut(cut);
        }
        EmitClipped(part, brush);
    };
    const float amount = brush.fill.amount;
    if (amount >= 1) {
        EmitClipped(polygon, brush);
    } else if (brush.fill.method == Fill::Method::Horizontal) {
        // For a rectangle from 10 to 30 and an amount of 0.25, this keeps x up to 15.
        emitCut({{-1, 0, brush.whole.min.x + brush.whole.Width() * amount}});
    } else if (brush.fill.method == Fill::Method::Vertical) {
        emitCut({{0, -1, brush.whole.min.y + brush.whole.Height() * amount}});
    } else {
        const bool clockwise = brush.fill.method == Fill::Method::Clockwise;
        const Vec3 firstHalf = HalfTurnAfter(0, brush.whole.Center(), clockwise);
        const Vec3 beforeEnd = -HalfTurnAfter(amount, brush.whole.Center(), clockwise);
        // More than half a turn is not convex, so it is drawn as two parts. At 0.75 the first
        // covers 0 to 0.5, and the second is the other half cut off at 0.75. Up to half a turn,
        // the first half cut off at the end is enough.
        if (amount > 0.5f) {
            emitCut({firstHalf});
        }
        emitCut({amount > 0.5f ? -firstHalf : firstHalf, beforeEnd});
    }
}

void BatchPainter::EmitClipped(Polygon polygon, const Brush& brush) {
    if (_clips.size() > 1) {
        const Rect& clip = _clips.back();
        for (const Vec3 side :
             {Vec3(1, 0, -clip.min.x), Vec3(0, 1, -clip.min.y), Vec3(-1, 0, clip.max.x), Vec3(0, -1, clip.max.y)}) {
            // Multiplying the line by the matrix from the left carries it from pixels back to the
            // local plane, so the cut is made before projection and also holds under perspective.
            polygon.Cut(side * _toPixels);
        }
    }
    std::array<Vertex, Polygon::MostCorners> vertices;
    size_t count = 0;
    for (const Polygon::Corner& corner : polygon.Corners()) {
        // The projected point keeps its depth undivided.
        vertices[count++] = {Project(corner.point), corner.uv, brush.color};
    }
    Add({vertices.data(), count}, brush.material);
}

// Polygons go through here, and discards through DiscardHidden, so that a recording holds the same
// steps in the same order as the batch received.
void BatchPainter::Add(std::span<const Vertex> convexPolygon, const Material& material) {
    _batch.Add(convexPolygon, material);
    if (_memo.IsRecording()) {
        _memo.Add(convexPolygon, material);
    }
}

void BatchPainter::DiscardHidden() {
    _batch.DiscardHidden();
    if (_memo.IsRecording()) {
        _memo.DiscardHidden();
    }
}

bool BatchPainter::Covers(const Rect& local, const Rect& pixels) const {
    if (local.IsEmpty()) {
        return false;
    }
    std::array<Vec2, 4> corners;
    const std::array<Vec2, 4> localCorners{local.min, Vec2(local.max.x, local.min.y), local.max,
                                           Vec2(local.min.x, local.max.y)};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 projected = Project(localCorners[i]);
        if (!(projected.z > NearestDepth)) {
            return false;
        }
        corners[i] = Vec2(projected) / projected.z;
    }
    // Convex, so it holds the rectangle when it holds its corners: each on the same side of every edge.
    float side = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        for (const Vec2 point :
             {pixels.min, pixels.max, Vec2(pixels.min.x, pixels.max.y), Vec2(pixels.max.x, pixels.min.y)}) {
            const Vec2 towards = point - corners[i];
            const float cross = edge.x * towards.y - edge.y * towards.x;
            // The sign of the first cross product sets the winding, so mirrored quads work too. A
            // point exactly on an edge's line counts as not covered, which errs towards drawing
            // what lies beneath.
            if (cross == 0 || (side != 0 && (cross > 0) != (side > 0))) {
                return false;
            }
            side = cross;
        }
    }
    return true;
}

Footprint BatchPainter::FootprintOf(const Rect& rect) const {
    if (_upright) {
        return {glm::abs(PixelScale()), true};
    }
    const Vec3 centre = Project(rect.Center());
    const float depth = std::max(centre.z, NearestDepth);
    // The rate at which the divided position changes along an axis at the rectangle's centre: an
    // axis of (100, 0, 0) at depth 2 gives 50 pixels per unit. The larger axis rate is not shared;
    // each keeps its own, with a small floor because callers divide by it.
    const auto along = [&](Vec3 axis) { return glm::length(Vec2(axis) - Vec2(centre) / depth * axis.z) / depth; };
    return {glm::max(Vec2(along(_toPixels[0]), along(_toPixels[1])), 1e-4f), false};
}

bool BatchPainter::IsOutOfSight(const Rect& rect) const {
    const Rect& clip = _clips.back();
    glm::bvec2 afterMin(false);
    glm::bvec2 beforeMax(false);
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec3 projected = Project(corner);
        // Unlike CouldShow, which answers yes when in doubt, a projection that is not finite is
        // skipped here, as it would give unusable vertices.
        if (!std::isfinite(projected.x + projected.y + projected.z)) {
            return true;
        }
        // Without a division, this stays a linear test that also holds for corners behind the
        // camera: if every corner fails it for one edge, so does the whole rectangle.
        afterMin = afterMin || glm::greaterThan(Vec2(projected), clip.min * projected.z);
        beforeMax = beforeMax || glm::lessThan(Vec2(projected), clip.max * projected.z);
    }
    // A zero determinant means the plane is seen edge-on or scaled to nothing.
    return clip.IsEmpty() || glm::determinant(_toPixels) == 0 || !glm::all(afterMin && beforeMax);
}

Vec2 BatchPainter::Snap(Vec2 local) const {
    // Off the exact half, where centred things of odd sizes lie and rounding errors would make them tremble.
    constexpr float RoundUpFrom = 0.49f;
    // A pixel position of 10.48 goes to 10, and 10.5 to 11. The way back undoes just an offset and
    // a scale, so this is for upright transforms.
    return (glm::ceil(Vec2(Project(local)) - RoundUpFrom) - Vec2(_toPixels[2])) / PixelScale();
}

Rect BatchPainter::PixelRect(const Rect& local) const {
    const Vec2 a = glm::round(Vec2(Project(local.min)));
    const Vec2 b = glm::round(Vec2(Project(local.max)));
    // A mirrored transform swaps the corners, so they are put in order again.
    return {glm::min(a, b), glm::max(a, b)};
}

} // namespace engine::detail

#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "Platform/Graphics/ArtCache.h"
#include "Platform/Graphics/Atlas.h"
#include "Platform/Graphics/RasterWorker.h"
#include "Platform/Graphics/ShapedText.h"

namespace engine::detail {

/// How large something comes out on the screen.
struct Footprint {
    /// Pixels for each unit of its own space, along its two axes.
    Vec2 pixelsPerUnit;
    /// Neither turned nor in perspective, so that texels can fall exactly on pixels.
    bool upright;
};

/// Chooses the resolution at which pictures and glyphs are rasterised, and keeps them in the atlas. What stands
/// upright and keeps its size gets exactly its pixels; what is turned or growing gets one of a few stepped sizes.
/// A picture that is wanted at a new size while the atlas holds it at another is drawn at that one meanwhile, and
/// rasterised anew on a worker thread: a frame waits only for art that it would show nothing of otherwise.
class ImageStore {
public:
    /// Upright glyphs are rasterised for this many positions within a pixel.
    static constexpr int GlyphPhases = 3;

    struct GlyphImage {
        TextureRegion region;
        /// From the glyph's origin to the region's bottom left, in texels.
        Vec2 offset{0};
        bool blank = false;
        bool coloured = false;
    };
    struct TypeSize {
        float emPixels;
        bool exact;
    };

    /// What the answers to lookups relied on besides their questions, so that they can be given again unasked.
    struct Reliance {
        static constexpr size_t MostSheets = 4;
        static constexpr size_t MostSteadySizes = 4;

        /// The sheets drawn from, each with its stamp.
        std::array<std::pair<size_t, uint64_t>, MostSheets> sheets;
        size_t sheetCount = 0;
        std::array<std::pair<const void*, Vec2>, MostSteadySizes> steadySizes;
        size_t steadySizeCount = 0;
        /// Something answered may come out otherwise in a later frame, as a size that is not steady yet, or there
        /// was more to note than there is room for.
        bool passing = false;
    };

    ImageStore(Batch& batch, std::filesystem::path cacheDirectory);

    /// In a `still` frame nothing counts as being in motion, and no picture waits for its size. The art that the
    /// worker has finished goes into the atlas now.
    void BeginFrame(bool still);
    /// Starts the worker on the art that frames have left to it.
    void StartArt() { _worker.Start(); }
    /// Returns once the art that frames have left to the worker is done, for the next frame to take, and the new
    /// art is stored.
    void AwaitArt() {
        _worker.Await();
        _cache.AwaitWrites();
    }

    /// The picture for drawing at `size` units. Nothing when it is broken.
    std::optional<TextureRegion> Find(Picture& picture, Vec2 size, const Footprint& footprint);

    TypeSize ChooseTypeSize(const ShapedText& text, const Footprint& footprint);
    const GlyphImage& Find(const ShapedText::Glyph& glyph, float emPixels, int phase);

    /// Until it is given null, lookups tell `reliance` what they relied on.
    void Watch(Reliance* reliance) { _watching = reliance; }
    /// Grows whenever an answer given before may come out otherwise: something new was stored, or a picture broke.
    uint64_t Revision() const { return _revision; }
    /// Counts the frames.
    int64_t Frame() const { return _frame; }
    /// In a still frame answers hold for that frame only.
    bool IsStill() const { return _still; }
    /// Whether the lookups that relied on this would give the same answers now, in the same revision. If so, they
    /// count as asked again.
    bool Confirm(const Reliance& reliance);

    /// The size of the raster whose texels are the pixels of this area.
    static PixelSize ExactSize(Vec2 pixels) { return glm::max(PixelSize(glm::round(pixels)), 1); }

private:
    struct GlyphKey {
        PangoFont* font;
        PangoGlyph index;
        float emPixels;
        int phase;

        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphHash {
        size_t operator()(const GlyphKey& key) const;
    };
    /// A run of frames in which something was asked for at one size.
    struct Streak {
        size_t key = 0;
        int64_t first = 0;
        int64_t last = 0;
    };

    bool IsSteady(const void* subject, Vec2 pixels);
    void Touch(const TextureRegion& region);
    PixelSize ChooseSize(const Picture& picture, Vec2 size, const Footprint& footprint);
    PixelSize Limited(const Picture& picture, Vec2 pixels) const;
    GlyphImage Rasterize(const GlyphKey& key);
    void TakeFinishedArt();
    /// What can be drawn while the picture is rasterised at `pixels` on the worker, if anything.
    const TextureRegion* StandIn(Picture& picture, PixelSize pixels);

    Atlas _atlas;
    ArtCache _cache;
    std::unordered_map<GlyphKey, GlyphImage, GlyphHash> _glyphs;
    /// Glyphs are painted here, one after another, before they go to the atlas.
    Raster _glyphRaster;
    std::array<Streak, 1021> _streaks;
    int64_t _frame = 0;
    bool _still = false;
    uint64_t _revision = 0;
    Reliance* _watching = nullptr;
    /// The size that the worker is rasterising each picture at: a picture waits for one size at a time.
    std::unordered_map<const Picture*, PixelSize> _coming;
    /// Last, so that it stops before the cache goes.
    RasterWorker _worker{_cache};
};

} // namespace engine::detail

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Graphics/TextureRegion.h"

namespace engine::detail {

class Batch;

/// All texture memory. Art and glyphs share the pages of one texture, so that they share draw calls; a raster too
/// large for that gets a texture to itself. When room runs out, the sheet that was drawn from longest ago is reused.
class Atlas {
public:
    /// The transparent texels around every region.
    static constexpr int Margin = 2;

    /// `batch` is flushed before texels that it may refer to are replaced, and told which.
    explicit Atlas(Batch& batch);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    void BeginFrame();
    TextureRegion Add(const Raster& raster);
    bool Holds(const TextureRegion& region) const;
    /// Marks the region as drawn in this frame.
    void Touch(const TextureRegion& region) { Touch(_sheets[region.sheet]); }

    /// The longest side that a raster may have.
    int LongestSide() const { return _longestSide; }

private:
    /// A row of a page, filled from the left with rasters of about one height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };
    /// A page of the shared texture, or a texture of its own.
    struct Sheet {
        unsigned texture = 0;
        PixelSize textureSize{0};
        PixelSize corner{0};
        /// Changes whenever the content is given up.
        uint64_t stamp = 0;
        int64_t lastUsed = 0;
        /// The frame in which it was drawn from before `lastUsed`.
        int64_t usedBefore = 0;
        std::optional<int64_t> lastEmptied;
        std::vector<Shelf> shelves;
    };
    struct Spot {
        size_t sheet;
        PixelSize corner;
    };

    void Touch(Sheet& sheet) {
        if (sheet.lastUsed != _frame) {
            sheet.usedBefore = std::exchange(sheet.lastUsed, _frame);
        }
    }
    /// Whether the last frame drew from the sheet.
    bool UsedInLastFrame(const Sheet& sheet) const {
        return (sheet.lastUsed == _frame ? sheet.usedBefore : sheet.lastUsed) == _frame - 1;
    }
    void LayOutPages(glm::ivec2 grid);
    Spot PlaceInPages(PixelSize size);
    std::optional<Spot> PlaceInPage(size_t page, PixelSize size);
    void MakeRoom();
    Spot PlaceAlone(PixelSize size);
    void ReleaseLoneSheets();
    void DeleteTextures();

    Batch& _batch;
    int _longestSide = 0;
    int64_t _frame = 0;
    glm::ivec2 _grid{0};
    size_t _pageCount = 0;
    /// The pages come first.
    std::vector<Sheet> _sheets;
};

} // namespace engine::detail

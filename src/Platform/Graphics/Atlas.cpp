#include "Platform/Graphics/Atlas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "Platform/Graphics/Batch.h"
#include "Platform/Graphics/OpenGl.h"

namespace engine::detail {
namespace {

constexpr PixelSize PageSize{2048, 512};
constexpr glm::ivec2 FirstGrid{1, 8};
constexpr int LargestTextureSide = 8192;
constexpr int LargestSharedArea = 400'000;
/// Shelves come in steps of this height, and take rasters down to two thirds of it.
constexpr int ShelfStep = 8;
/// A page that must be emptied twice within this many frames shows that one frame needs more than there is.
constexpr int64_t ThrashFrames = 3;
/// The texels of lone textures that are kept although the last frame did not draw them.
constexpr int64_t IdleTexelBudget = 4'000'000;

uint64_t NextStamp() {
    static uint64_t last = 0;
    return ++last;
}

/// The order in which the texture takes a raster's bytes, which is not theirs: see `CreateTexture`.
constexpr GLenum RasterOrder = GL_RGBA;

GLuint CreateTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rasters are uploaded as they are, blue first, and read back in the right order through a swizzle: a software
    // rasteriser then copies an upload instead of reordering each texel, which takes about four times as long. Texels
    // stored blue first would be as cheap to upload, but it would fill some pixels by other paths than others, whose
    // rounding differs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, RasterOrder, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

/// Transparent texels enough for the longest side of a margin.
const std::array<uint32_t, (LargestTextureSide + 2 * Atlas::Margin) * Atlas::Margin> clear{};

/// Into the bound texture: the raster, and the margin around it cleared of what the spot held before.
void Upload(const Raster& raster, PixelSize corner) {
    constexpr int M = Atlas::Margin;
    const PixelSize padded = raster.size + 2 * M;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, padded.x, M, RasterOrder, GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + M + raster.size.y, padded.x, M, RasterOrder,
                    GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + M, M, raster.size.y, RasterOrder, GL_UNSIGNED_BYTE,
                    clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x + M + raster.size.x, corner.y + M, M, raster.size.y, RasterOrder,
                    GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x + M, corner.y + M, raster.size.x, raster.size.y, RasterOrder,
                    GL_UNSIGNED_BYTE, raster.pixels.data());
}

} // namespace

Atlas::Atlas(Batch& batch) : _batch(batch) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    _longestSide = std::min(limit, LargestTextureSide) - 2 * Margin;
    LayOutPages(FirstGrid);
}

Atlas::~Atlas() {
    DeleteTextures();
}

void Atlas::BeginFrame() {
    ReleaseLoneSheets();
    ++_frame;
}

TextureRegion Atlas::Add(const Raster& raster) {
    const PixelSize padded = raster.size + 2 * Margin;
    const bool shared = glm::all(glm::lessThanEqual(padded, PageSize)) && padded.x * padded.y <= LargestSharedArea;
    const Spot spot = shared ? PlaceInPages(padded) : PlaceAlone(padded);
    Sheet& sheet = _sheets[spot.sheet];
    Touch(sheet);
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    Upload(raster, spot.corner);
    const Vec2 texelSize = 1.f / Vec2(sheet.textureSize);
    return {spot.sheet,  sheet.stamp,       sheet.texture,
            raster.size, raster.IsOpaque(), Vec2(spot.corner + Margin) * texelSize,
            texelSize};
}

bool Atlas::Holds(const TextureRegion& region) const {
    return region.sheet < _sheets.size() && _sheets[region.sheet].texture != 0 &&
           _sheets[region.sheet].stamp == region.stamp;
}

void Atlas::LayOutPages(glm::ivec2 grid) {
    DeleteTextures();
    _grid = grid;
    const GLuint texture = CreateTexture(grid * PageSize);
    for (int page = 0; page < grid.x * grid.y; ++page) {
        _sheets.push_back({texture, grid * PageSize, PixelSize(page % grid.x, page / grid.x) * PageSize, NextStamp()});
    }
    _pageCount = _sheets.size();
}

Atlas::Spot Atlas::PlaceInPages(PixelSize size) {
    while (true) {
        for (size_t page = 0; page < _pageCount; ++page) {
            if (const auto spot = PlaceInPage(page, size)) {
                return *spot;
            }
        }
        MakeRoom();
    }
}

std::optional<Atlas::Spot> Atlas::PlaceInPage(size_t page, PixelSize size) {
    std::vector<Shelf>& shelves = _sheets[page].shelves;
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return height <= candidate.height && 3 * height >= 2 * candidate.height &&
               candidate.usedWidth + size.x <= PageSize.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > PageSize.y) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    const PixelSize corner(shelf->usedWidth, shelf->top);
    shelf->usedWidth += size.x;
    return Spot{page, _sheets[page].corner + corner};
}

void Atlas::MakeRoom() {
    // Pages drawn in the last frame will probably be drawn in this one, so they count as equally fresh.
    Sheet& stalest = *std::ranges::min_element(std::span(_sheets).first(_pageCount), {}, [&](const Sheet& page) {
        return std::pair(std::min(page.lastUsed, _frame - 1), page.stamp);
    });
    const bool thrashing = stalest.lastEmptied && _frame - *stalest.lastEmptied <= ThrashFrames;
    const PixelSize current = _grid * PageSize;
    const glm::ivec2 growth = current.x <= current.y ? glm::ivec2(2, 1) : glm::ivec2(1, 2);
    const PixelSize grown = current * growth;
    if (thrashing && std::max(grown.x, grown.y) <= _longestSide + 2 * Margin) {
        _batch.Flush();
        LayOutPages(_grid * growth);
        return;
    }
    const Vec2 texture(stalest.textureSize);
    const Rect uv{Vec2(stalest.corner) / texture, Vec2(stalest.corner + PageSize) / texture};
    // A page that neither this frame nor the last drew from can be filled anew without the polygons collected so far
    // being drawn first, which would make the rasteriser finish them before the upload and the frame a whole one.
    if (stalest.lastUsed == _frame) {
        _batch.Flush();
    }
    if (stalest.lastUsed == _frame || UsedInLastFrame(stalest)) {
        _batch.Replacing(stalest.texture, uv);
    } else {
        _batch.ReplacingUnseen(stalest.texture, uv);
    }
    stalest.shelves.clear();
    stalest.stamp = NextStamp();
    stalest.lastEmptied = _frame;
}

Atlas::Spot Atlas::PlaceAlone(PixelSize size) {
    auto vacant = std::ranges::find(_sheets, 0u, &Sheet::texture);
    if (vacant == _sheets.end()) {
        vacant = _sheets.emplace(_sheets.end());
    }
    *vacant = {CreateTexture(size), size, {0, 0}, NextStamp()};
    return {static_cast<size_t>(vacant - _sheets.begin()), {0, 0}};
}

void Atlas::ReleaseLoneSheets() {
    while (true) {
        int64_t idleTexels = 0;
        Sheet* stalest = nullptr;
        for (Sheet& sheet : std::span(_sheets).subspan(_pageCount)) {
            if (sheet.texture != 0 && sheet.lastUsed < _frame) {
                idleTexels += int64_t{sheet.textureSize.x} * sheet.textureSize.y;
                stalest = !stalest || sheet.lastUsed < stalest->lastUsed ? &sheet : stalest;
            }
        }
        if (idleTexels <= IdleTexelBudget) {
            return;
        }
        _batch.Replacing(stalest->texture);
        glDeleteTextures(1, &stalest->texture);
        *stalest = {};
    }
}

void Atlas::DeleteTextures() {
    // The pages name one texture many times; deleting a name again does nothing.
    for (const Sheet& sheet : _sheets) {
        _batch.Replacing(sheet.texture);
        glDeleteTextures(1, &sheet.texture);
    }
    _sheets.clear();
}

} // namespace engine::detail

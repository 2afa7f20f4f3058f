#include "Platform/Graphics/ImageStore.h"

#include <algorithm>
#include <bit>

#include <pango/pangofc-font.h>

#include "Platform/Core/MainLoop.h"
#include "Platform/Graphics/Screen.h"

namespace engine::detail {
namespace {

/// A size that has held for this many frames is worth a raster of its own.
constexpr int64_t SteadyFrames = 10;
/// Filtering softens what is turned; more texels than pixels make up for it.
constexpr float TurnedOversampling = 1.2f;
/// Pictures this large are backdrops, which are not worth that memory.
constexpr float LargestOversampledArea = 300'000;
/// Texels for each pixel: with more than this, filtering skips some and edges sparkle.
constexpr float MostTexelsPerPixel = 2.05f;
/// Texels for each pixel that will do while a size is changing.
constexpr float FewestTexelsInMotion = 0.75f;
/// A card that turns over narrows to nothing, and must not be rasterised again on the way.
constexpr float LeastAspect = 0.7f;
/// In pixels. Specks that shrink away share the raster of this size.
constexpr float SmallestSteppedSide = 12;
/// Against the screen's area: no raster is larger.
constexpr float MostScreens = 2;
constexpr float SmallestEmPixels = 6;
constexpr float LargestEmPixels = 320;
constexpr size_t MostGlyphs = 20'000;

size_t Combine(size_t seed, size_t value) {
    return (seed ^ value ^ seed >> 29) * 0x9e3779b97f4a7c15u;
}

/// The next power of the square root of two.
float StepUp(float value) {
    return std::exp2(std::ceil(2 * std::log2(value) - 0.01f) / 2);
}

/// The stepped scale for something upright whose scale is changing. A pop that overshoots stays on its resting step.
float ScaleInMotion(float pixelsPerUnit) {
    constexpr float SmallestStep = 0.5f;
    const float resting = Screen::PixelsPerUnit();
    const float scale = pixelsPerUnit / resting;
    if (scale > 1) {
        return resting * std::max(StepUp(scale * FewestTexelsInMotion), 1.f);
    }
    return resting * (scale > SmallestStep ? 1 : SmallestStep);
}

float Longer(Vec2 sides) {
    return std::max(sides.x, sides.y);
}

/// False for emoji, and for the box that stands in for a character that no font has.
bool HasOutline(PangoFont* font, PangoGlyph glyph) {
    FcBool coloured = FcFalse;
    FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &coloured);
    return !coloured && (glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0;
}

/// Drops the sizes whose texels the atlas has given to other rasters.
void ForgetLost(Picture& picture, const Atlas& atlas) {
    std::erase_if(picture.uploads, [&](const TextureRegion& region) { return !atlas.Holds(region); });
}

/// The upload whose size is closest to `pixels`, by the ratio of their areas.
const TextureRegion& Nearest(const std::vector<TextureRegion>& uploads, PixelSize pixels) {
    const auto distance = [pixels](const TextureRegion& region) {
        return std::abs(std::log(Vec2(region.size).x * Vec2(region.size).y / (Vec2(pixels).x * Vec2(pixels).y)));
    };
    return *std::ranges::min_element(uploads, {}, distance);
}

/// The smallest upload within the bounds.
const TextureRegion* FindBetween(const Picture& picture, PixelSize least, PixelSize most) {
    const TextureRegion* best = nullptr;
    for (const TextureRegion& region : picture.uploads) {
        if (glm::clamp(region.size, least, most) == region.size && (!best || region.size.x < best->size.x)) {
            best = &region;
        }
    }
    return best;
}

} // namespace

ImageStore::ImageStore(Batch& batch, std::filesystem::path cacheDirectory)
    : _atlas(batch), _cache(std::move(cacheDirectory)) {}

void ImageStore::BeginFrame(bool still) {
    ++_frame;
    _still = still;
    _atlas.BeginFrame();
    if (still) {
        AwaitArt();
    }
    TakeFinishedArt();
    if (_glyphs.size() > MostGlyphs) {
        _glyphs.clear();
        ++_revision;
    }
}

std::optional<TextureRegion> ImageStore::Find(Picture& picture, Vec2 size, const Footprint& footprint) {
    ForgetLost(picture, _atlas);
    const PixelSize pixels = ChooseSize(picture, size, footprint);
    const TextureRegion* region = FindBetween(picture, pixels, pixels);
    if (!region) {
        region = StandIn(picture, pixels);
    }
    if (region) {
        Touch(*region);
        return *region;
    }
    ++_revision;
    const std::optional<Raster> raster = _cache.Rasterize(picture, pixels);
    if (!raster) {
        picture.broken = true;
        return std::nullopt;
    }
    return picture.uploads.emplace_back(_atlas.Add(*raster));
}

void ImageStore::TakeFinishedArt() {
    for (RasterWorker::Job& job : _worker.TakeFinished()) {
        // What was drawn with a stand-in is to be drawn anew.
        ++_revision;
        _coming.erase(job.picture.get());
        Picture& picture = *job.picture;
        if (!job.raster) {
            picture.broken = true;
            continue;
        }
        ForgetLost(picture, _atlas);
        // Nobody draws it any more, or a still frame has made it meanwhile.
        if (job.picture.use_count() > 1 && !FindBetween(picture, job.size, job.size)) {
            picture.uploads.push_back(_atlas.Add(*job.raster));
        }
    }
}

/// Only art that is slow to make goes to the worker, which is what has a name in the disk cache: symbols are painted
/// with the fonts that the main thread shapes text with.
const TextureRegion* ImageStore::StandIn(Picture& picture, PixelSize pixels) {
    if (_still || picture.uploads.empty() || !picture.CacheKey(pixels)) {
        return nullptr;
    }
    std::shared_ptr<Picture> owner = picture.weak_from_this().lock();
    if (!owner) {
        return nullptr;
    }
    // The new size shows in the frame that the worker wakes once it is done: until then frames change nothing here.
    if (_coming.try_emplace(&picture, pixels).second) {
        _worker.Submit(std::move(owner), pixels);
    }
    if (_watching) {
        _watching->passing = true;
    }
    return &Nearest(picture.uploads, pixels);
}

PixelSize ImageStore::ChooseSize(const Picture& picture, Vec2 size, const Footprint& footprint) {
    const Vec2 pixels = size * footprint.pixelsPerUnit;
    const PixelSize exact = Limited(picture, pixels);
    if (footprint.upright && (FindBetween(picture, exact, exact) || IsSteady(&picture, pixels))) {
        return exact;
    }
    const Vec2 density = glm::max(footprint.pixelsPerUnit, Longer(footprint.pixelsPerUnit) * LeastAspect);
    const Vec2 needed = size * density * std::max(SmallestSteppedSide / Longer(size * density), 1.f);
    const bool backdrop = needed.x * needed.y > LargestOversampledArea;
    const float fewestTexels = footprint.upright || backdrop ? FewestTexelsInMotion : 1;
    const PixelSize least = Limited(picture, needed * fewestTexels);
    if (const TextureRegion* near = FindBetween(picture, least, ExactSize(needed * MostTexelsPerPixel))) {
        return near->size;
    }
    if (footprint.upright) {
        const PixelSize stepped = Limited(picture, size * ScaleInMotion(Longer(density)));
        const TextureRegion* near = FindBetween(picture, stepped, ExactSize(Vec2(stepped) * MostTexelsPerPixel));
        return near ? near->size : stepped;
    }
    // Evenly on both axes: one raster then serves a whole turn, and vector text is misplaced under an uneven scale.
    const Vec2 even = size * Longer(needed / size);
    const Vec2 wanted = (backdrop ? needed * FewestTexelsInMotion : even * TurnedOversampling) / picture.size;
    return Limited(picture, picture.size * Vec2(StepUp(wanted.x), StepUp(wanted.y)));
}

PixelSize ImageStore::Limited(const Picture& picture, Vec2 pixels) const {
    pixels = glm::min(pixels, static_cast<float>(_atlas.LongestSide()));
    const Vec2 screen = Screen::Size() * Screen::PixelsPerUnit();
    const float screens = pixels.x * pixels.y / (screen.x * screen.y);
    const PixelSize size = ExactSize(screens > MostScreens ? pixels * std::sqrt(MostScreens / screens) : pixels);
    const std::optional<PixelSize> fullDetail = picture.FullDetail();
    return fullDetail ? glm::min(size, *fullDetail) : size;
}

bool ImageStore::IsSteady(const void* subject, Vec2 pixels) {
    // Moving in the world makes a steady size waver in its last digits.
    constexpr float Precision = 16;
    const PixelSize rounded(glm::min(glm::round(pixels * Precision), 1e9f));
    const size_t key = Combine(Combine(std::hash<const void*>{}(subject), size_t(rounded.x)), size_t(rounded.y));
    // Two slots to choose from, so that two steady things that collide do not evict each other for ever.
    Streak& one = _streaks[key % _streaks.size()];
    Streak& other = _streaks[(key >> 32) % _streaks.size()];
    Streak& streak = one.key == key || (other.key != key && one.last <= other.last) ? one : other;
    if (streak.key != key || streak.last < _frame - 1) {
        streak = {key, _frame};
    }
    streak.last = _frame;
    const bool steady = _still || _frame - streak.first >= SteadyFrames;
    if (_watching) {
        Reliance& reliance = *_watching;
        reliance.passing |= !steady || reliance.steadySizeCount == Reliance::MostSteadySizes;
        if (reliance.steadySizeCount < Reliance::MostSteadySizes) {
            reliance.steadySizes[reliance.steadySizeCount++] = {subject, pixels};
        }
    }
    if (!steady) {
        // Its exact raster comes when it has kept its size long enough, which only frames can tell.
        MainLoop::RequestFrame();
    }
    return steady;
}

ImageStore::TypeSize ImageStore::ChooseTypeSize(const ShapedText& text, const Footprint& footprint) {
    constexpr float ExactStep = 0.125f;
    const Vec2 emPixels = text.emSize * footprint.pixelsPerUnit;
    const float longer = Longer(emPixels);
    if (footprint.upright && std::abs(emPixels.x - emPixels.y) < ExactStep && longer <= LargestEmPixels) {
        const bool unscaled = std::abs(longer - text.emSize * Screen::PixelsPerUnit()) < ExactStep / 2;
        if (unscaled || IsSteady(nullptr, emPixels)) {
            return {std::max(std::round(longer / ExactStep), 1.f) * ExactStep, true};
        }
    }
    return {std::clamp(StepUp(longer * TurnedOversampling), SmallestEmPixels, LargestEmPixels), false};
}

const ImageStore::GlyphImage& ImageStore::Find(const ShapedText::Glyph& glyph, float emPixels, int phase) {
    const GlyphKey key{glyph.font, glyph.index, emPixels, phase};
    GlyphImage& image = _glyphs[key];
    if (_atlas.Holds(image.region)) {
        Touch(image.region);
    } else if (!image.blank) {
        ++_revision;
        image = Rasterize(key);
    }
    return image;
}

bool ImageStore::Confirm(const Reliance& reliance) {
    const auto sheets = std::span(reliance.sheets).first(reliance.sheetCount);
    const auto held = [&](const auto& sheet) { return _atlas.Holds({.sheet = sheet.first, .stamp = sheet.second}); };
    const auto steady = [&](const auto& size) { return IsSteady(size.first, size.second); };
    const auto steadySizes = std::span(reliance.steadySizes).first(reliance.steadySizeCount);
    if (!std::ranges::all_of(sheets, held) || !std::ranges::all_of(steadySizes, steady)) {
        return false;
    }
    for (const auto& [sheet, stamp] : sheets) {
        Touch({.sheet = sheet, .stamp = stamp});
    }
    return true;
}

void ImageStore::Touch(const TextureRegion& region) {
    _atlas.Touch(region);
    if (!_watching) {
        return;
    }
    const auto noted = std::span(_watching->sheets).first(_watching->sheetCount);
    if (std::ranges::any_of(noted, [&](const auto& sheet) { return sheet.first == region.sheet; })) {
        return;
    }
    if (_watching->sheetCount == Reliance::MostSheets) {
        _watching->passing = true;
        return;
    }
    _watching->sheets[_watching->sheetCount++] = {region.sheet, region.stamp};
}

ImageStore::GlyphImage ImageStore::Rasterize(const GlyphKey& key) {
    PangoRectangle ink{};
    pango_font_get_glyph_extents(key.font, key.index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) {
        return {.blank = true};
    }
    const float scale = key.emPixels / Fonts::ShapingSize;
    const Vec2 shift(static_cast<float>(key.phase) / GlyphPhases, 0);
    const auto toPixels = [&](int x, int y) { return Vec2(Fonts::FromPango(x), Fonts::FromPango(y)) * scale + shift; };
    const Vec2 topLeft = glm::floor(toPixels(ink.x, ink.y)) - 1.f;
    const Vec2 bottomRight = glm::ceil(toPixels(ink.x + ink.width, ink.y + ink.height)) + 1.f;

    // The painting refers to one thing only, so that it fits in the function without an allocation.
    const struct {
        const GlyphKey& key;
        float scale;
        Vec2 shift;
        Vec2 topLeft;
    } glyph{key, scale, shift, topLeft};
    _glyphRaster.Repaint(PixelSize(bottomRight - topLeft), [&glyph](cairo_t* context) {
        PangoGlyphInfo info{.glyph = glyph.key.index};
        int cluster = 0;
        PangoGlyphString single{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
        cairo_translate(context, glyph.shift.x - glyph.topLeft.x, -glyph.topLeft.y);
        cairo_scale(context, glyph.scale, glyph.scale);
        cairo_set_source_rgb(context, 1, 1, 1);
        if (!HasOutline(glyph.key.font, glyph.key.index)) {
            pango_cairo_show_glyph_string(context, glyph.key.font, &single);
            return;
        }
        // Filled as a path, because cairo moves the glyphs that it shows to whole pixels.
        pango_cairo_glyph_string_path(context, glyph.key.font, &single);
        cairo_fill(context);
    });
    return {.region = _atlas.Add(_glyphRaster),
            .offset = {topLeft.x, -bottomRight.y},
            .coloured = _glyphRaster.IsColoured()};
}

size_t ImageStore::GlyphHash::operator()(const GlyphKey& key) const {
    const size_t shape = Combine(std::hash<const void*>{}(key.font), key.index);
    return Combine(Combine(shape, std::bit_cast<uint32_t>(key.emPixels)), static_cast<size_t>(key.phase));
}

} // namespace engine::detail

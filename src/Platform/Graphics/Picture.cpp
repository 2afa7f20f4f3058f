/*
 * Turns three kinds of source into rasters of a requested pixel size: SVG text through librsvg,
 * bitmaps by resizing or through larger art, and font symbols through Pango. The classes are
 * private to these functions, so the rest of the program gets them as Picture from the Make
 * functions. The natural size is known from construction, without rendering; content that fails
 * later, in Rasterize, is logged and gives nothing.
 */
#include "Platform/Graphics/Picture.h"

#include <algorithm>
#include <charconv>

#include <librsvg/rsvg.h>

#include "Platform/Base/Log.h"
#include "Platform/Graphics/Fonts.h"

namespace engine::detail {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// The numbers that an attribute of the tag starts with.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
    // Only a name after a blank counts, so that looking for width skips stroke-width. The tag has
    // to start with something other than the attribute, as <svg does, since the character before a
    // match is read.
    size_t at = tag.find(attribute + "=");
    while (at != tag.npos && Blanks.find(tag[at - 1]) == Blanks.npos) {
        at = tag.find(attribute + "=", at + 1);
    }
    std::vector<float> numbers;
    if (at == tag.npos) {
        return numbers;
    }
    // Skips the equals sign and the opening quote. The limit matters for a tag cut off there, as
    // substr throws when it starts past the end.
    std::string_view rest = tag.substr(std::min(at + attribute.size() + 2, tag.size()));
    while (true) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
        float number = 0;
        // Reading stops at the first thing that is no number: "100px" gives 100 and ends at the
        // unit. A percentage is no size by itself, so "100%" gives nothing and SizeOfSvg turns to
        // the viewBox.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        if (error != std::errc() || rest.starts_with('%') || !std::isfinite(number)) {
            return numbers;
        }
        numbers.push_back(number);
    }
}

/// Read from the root tag alone, since most pictures are measured long before they are drawn, if they ever are.
Vec2 SizeOfSvg(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) {
        return {0, 0};
    }
    // If the tag is not closed, the length is huge and substr cuts it to the rest of the text.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    if (!width.empty() && !height.empty()) {
        return {width[0], height[0]};
    }
    // The last two of its four numbers are the width and height: "0 0 24 16" measures 24 by 16.
    // Anything else gives zero, which MakeSvgPicture marks as broken.
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2(0);
}

class SvgPicture final : public Picture {
public:
    // The base is initialised before _svg, so the text is measured before it is moved away.
    SvgPicture(std::string pictureName, std::string svg)
        : Picture(std::move(pictureName), glm::max(SizeOfSvg(svg), 0.f)), _svg(std::move(svg)) {}

    std::optional<Raster> Rasterize(PixelSize pixels) const override {
        GError* error = nullptr;
        // A handle that is made from bytes has no base address, so it loads nothing that the text refers to.
        const GObjectPtr<RsvgHandle> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_svg.data()), _svg.size(), &error));
        std::optional<Raster> raster;
        if (handle) {
            raster = Raster::Paint(pixels, [&](cairo_t* context) {
                // Rendered at its natural size and stretched by cairo to fill the pixels, even if
                // the proportions differ: 24 by 24 at 48 by 96 is scaled by 2 and 4. The size must
                // not be zero.
                const RsvgRectangle viewport{0, 0, size.x, size.y};
                cairo_scale(context, pixels.x / viewport.width, pixels.y / viewport.height);
                rsvg_handle_render_document(handle.get(), context, &viewport, &error);
            });
        }
        // Loading and rendering report through the same error. A failed render throws away the
        // raster that was already begun.
        if (error) {
            Log::Error("The picture {} is broken: {}", name, error->message);
            g_error_free(error);
            return std::nullopt;
        }
        return raster;
    }

    // Depends on the text alone, so it is the same at each size and under each name.
    std::optional<uint64_t> CacheKey(PixelSize /*pixels*/) const override { return std::hash<std::string>{}(_svg); }

private:
    std::string _svg;
};

class BitmapPicture final : public Picture {
public:
    BitmapPicture(std::string pictureName, Bitmap bitmap, std::shared_ptr<Picture> larger)
        : Picture(std::move(pictureName), Vec2(bitmap.width, bitmap.height)),
          _bitmap(std::move(bitmap)),
          _larger(std::move(larger)) {
        broken = _bitmap.IsEmpty();
    }

    // If the larger art fails to rasterise, the bitmap is enlarged after all.
    std::optional<Raster> Rasterize(PixelSize pixels) const override {
        if (Enlarges(pixels)) {
            if (auto raster = _larger->Rasterize(pixels)) {
                return raster;
            }
        }
        return Raster::FromBitmap(_bitmap.Resized(pixels.x, pixels.y));
    }

    /// Named after the art that it was painted from, so that its resized pixels are not made again at each start.
    std::optional<uint64_t> CacheKey(PixelSize pixels) const override {
        constexpr uint64_t Resized = 0x9e3779b97f4a7c15u;
        // Without usable art there is no key. A raster made from the bitmap gets a changed key, so
        // that it is not mistaken for the art's own raster; at enlarging sizes the pixels are the
        // art's, and so is the key.
        const std::optional<uint64_t> key = _larger && !_larger->broken ? _larger->CacheKey(pixels) : std::nullopt;
        return key && !Enlarges(pixels) ? std::optional(*key ^ Resized) : key;
    }

    // With usable art the limit is the art's, since larger sizes are painted from it; an SVG sets
    // none.
    std::optional<PixelSize> FullDetail() const override {
        return _larger && !_larger->broken ? _larger->FullDetail() : PixelSize(_bitmap.width, _bitmap.height);
    }

private:
    // One side is enough: a bitmap of 100 by 100 goes to the art at 80 by 120.
    bool Enlarges(PixelSize pixels) const {
        return _larger && !_larger->broken && (pixels.x > _bitmap.width || pixels.y > _bitmap.height);
    }

    Bitmap _bitmap;
    std::shared_ptr<Picture> _larger;
};

class SymbolPicture final : public Picture {
public:
    // The symbol's text serves as the picture's name. The font's name is kept as a bare pointer,
    // so its characters have to outlive the picture.
    SymbolPicture(std::string symbol, const char* font, float side)
        : Picture(std::move(symbol), Vec2(side)), _font(font) {}

    std::optional<Raster> Rasterize(PixelSize pixels) const override {
        const GObjectPtr<PangoLayout> layout = Fonts::NewLayout(_font);
        Fonts::SetText(*layout, name);
        PangoRectangle box{};
        pango_layout_get_extents(layout.get(), nullptr, &box);
        const Vec2 extent(Fonts::FromPango(box.width), Fonts::FromPango(box.height));
        // Measures the laid-out text, not its ink. At a height of 20, widths up to 30 pass as one
        // symbol.
        if (extent.x <= 0 || extent.x > extent.y * WidestSymbol) {
            Log::Error("The font {} has no symbol \"{}\"", _font, name);
            return std::nullopt;
        }
        return Raster::Paint(pixels, [&](cairo_t* context) {
            // The longer side fills the square and the other is centred: an extent of 10 by 20
            // gives a side of 20 and starts 5 from the left.
            const double side = std::max(extent.x, extent.y);
            cairo_scale(context, pixels.x / side, pixels.y / side);
            cairo_move_to(context, (side - extent.x) / 2, (side - extent.y) / 2);
            cairo_set_source_rgb(context, 1, 1, 1);
            pango_cairo_show_layout(context, layout.get());
        });
    }

private:
    /// In heights. A name that the font does not know comes out as a row of letters.
    static constexpr float WidestSymbol = 1.5f;

    const char* _font;
};

} // namespace

std::shared_ptr<Picture> MakeSvgPicture(std::string name, std::optional<std::string> svg) {
    // Affects only the wording of the log. The caller gets a picture even on failure, and has to
    // look at `broken`.
    const bool missing = !svg;
    auto picture = std::make_shared<SvgPicture>(std::move(name), std::move(svg).value_or(""));
    picture->broken = picture->size.x <= 0 || picture->size.y <= 0;
    if (picture->broken) {
        Log::Error("The picture {} is {}", picture->name, missing ? "missing" : "broken: it is no SVG with a size");
    }
    return picture;
}

std::shared_ptr<Picture> MakeBitmapPicture(std::string name, Bitmap bitmap, std::shared_ptr<Picture> larger) {
    return std::make_shared<BitmapPicture>(std::move(name), std::move(bitmap), std::move(larger));
}

std::shared_ptr<Picture> MakeSymbolPicture(std::string symbol, const char* font, float side) {
    return std::make_shared<SymbolPicture>(std::move(symbol), font, side);
}

} // namespace engine::detail

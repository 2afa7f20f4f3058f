#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Graphics/Bitmap.h"

namespace engine {

namespace detail {
struct Picture;
}

/// A cheap shared handle to a picture. Vector art is rasterised when it is first drawn, for the size it is drawn at.
/// A missing or broken picture is logged once and draws nothing.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// `assets/art/<name>.svg`. The same name gives the same sprite.
    static Sprite Load(std::string_view name);
    /// An installed SVG file.
    static Sprite FromFile(std::string name, const std::filesystem::path& file);
    /// SVG text, which can reach no file or address. The same text gives the same sprite.
    static Sprite FromSvg(std::string name, std::string svg);
    /// `larger`, when given, is the vector art that the bitmap was painted from. It is drawn in the bitmap's place at
    /// sizes that would enlarge the bitmap, so that they stay sharp, and the bitmap's rasters are kept on disk under
    /// its name.
    static Sprite FromBitmap(std::string name, Bitmap bitmap, const Sprite& larger = {});
    /// A white glyph of the installed icon font, 48 units square, by its ligature name: "settings", "close".
    static Sprite Icon(std::string_view name);
    /// One emoji of the installed colour font, 128 units square.
    static Sprite Emoji(std::string_view utf8);

    /// The same picture with borders that keep their size while the middle stretches.
    Sprite Sliced(Insets borders) const {
        Sprite sliced = *this;
        sliced._borders = borders;
        return sliced;
    }

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The natural size in canvas units.
    Vec2 Size() const;
    const Insets& Borders() const { return _borders; }

    /// Its pixels at a size, for pictures that are composed in memory. Empty when the picture is missing or broken.
    Bitmap ToBitmap(int width, int height) const;

    /// For the renderer.
    detail::Picture* Source() const { return _picture.get(); }

private:
    explicit Sprite(std::shared_ptr<detail::Picture> picture) : _picture(std::move(picture)) {}

    std::shared_ptr<detail::Picture> _picture;
    Insets _borders;
};

} // namespace engine

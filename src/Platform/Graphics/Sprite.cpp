/*
 * Makes the pictures that sprite handles share, and answers questions about them. Load, FromFile,
 * FromSvg, Icon and Emoji each keep a static cache of their own and make a picture only on a miss,
 * so equal keys lead to one picture. FromBitmap makes a new picture on each call. The caches drop
 * nothing, so what they hold lives until exit.
 */
#include "Platform/Graphics/Sprite.h"

#include <map>

#include "Platform/Base/Files.h"
#include "Platform/Graphics/Picture.h"

namespace engine {
namespace {

constexpr float IconSide = 48;
constexpr float EmojiSide = 128;

/// Pictures that are made once and shared from then on.
class Library {
public:
    // The transparent comparison finds a view without building a string; the key is copied only on
    // a miss. Whatever `make` returns is kept, so a picture whose file could not be read is not
    // tried again. Map entries stay in place, so the returned reference outlives later insertions.
    template <class Make>
    const std::shared_ptr<detail::Picture>& Get(std::string_view key, const Make& make) {
        auto found = _pictures.find(key);
        if (found == _pictures.end()) {
            found = _pictures.emplace(key, make()).first;
        }
        return found->second;
    }

private:
    std::map<std::string, std::shared_ptr<detail::Picture>, std::less<>> _pictures;
};

/// A picture's text with the part libraries that it includes written in, as the rasteriser opens no file itself.
/// Libraries include nothing in their turn. Nothing when the picture or one of its libraries cannot be read.
std::optional<std::string> ReadArt(const std::filesystem::path& file) {
    constexpr std::string_view Opening = "<xi:include href=\"";
    constexpr std::string_view Closing = "\"/>";
    std::optional<std::string> svg = Files::Read(file);
    if (!svg) {
        return std::nullopt;
    }
    for (size_t at = svg->find(Opening); at != svg->npos; at = svg->find(Opening, at)) {
        const size_t start = at + Opening.size();
        const size_t end = svg->find(Closing, start);
        if (end == svg->npos) {
            return std::nullopt;
        }
        const std::optional<std::string> parts = Files::Read(file.parent_path() / svg->substr(start, end - start));
        if (!parts) {
            return std::nullopt;
        }
        // The whole element goes, from its opening to its closing mark. With `at` 10 and a
        // five-letter name, `start` is 28 and `end` 33, so 33 + 3 - 10 = 26 characters are
        // replaced. Moving `at` past the inserted text keeps the search out of it.
        svg->replace(at, end + Closing.size() - at, *parts);
        at += parts->size();
    }
    return svg;
}

} // namespace

Sprite Sprite::Load(std::string_view name) {
    static Library art;
    return Sprite(art.Get(name, [&] {
        const std::string owned(name);
        return detail::MakeSvgPicture(owned, ReadArt(Files::Asset("art/" + owned + ".svg")));
    }));
}

Sprite Sprite::FromFile(std::string name, const std::filesystem::path& file) {
    static Library files;
    // The path alone is the key: a later call with another name gets the first picture, under its
    // first name.
    return Sprite(files.Get(file.native(), [&] { return detail::MakeSvgPicture(std::move(name), Files::Read(file)); }));
}

Sprite Sprite::FromSvg(std::string name, std::string svg) {
    static Library texts;
    // The text is copied into the picture, not moved, because the key is a view of it and is
    // stored only after the maker has run.
    return Sprite(texts.Get(svg, [&] { return detail::MakeSvgPicture(std::move(name), svg); }));
}

Sprite Sprite::FromBitmap(std::string name, Bitmap bitmap, const Sprite& larger) {
    return Sprite(detail::MakeBitmapPicture(std::move(name), std::move(bitmap), larger._picture));
}

Sprite Sprite::Icon(std::string_view name) {
    static Library icons;
    return Sprite(
        icons.Get(name, [&] { return detail::MakeSymbolPicture(std::string(name), "Material Icons", IconSide); }));
}

Sprite Sprite::Emoji(std::string_view utf8) {
    static Library emoji;
    return Sprite(
        emoji.Get(utf8, [&] { return detail::MakeSymbolPicture(std::string(utf8), "Noto Color Emoji", EmojiSide); }));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _picture ? _picture->name : none;
}

Vec2 Sprite::Size() const {
    return _picture ? _picture->size : Vec2(0);
}

Bitmap Sprite::ToBitmap(int width, int height) const {
    std::optional<detail::Raster> raster;
    // A size of zero or less never reaches the rasteriser and gives an empty bitmap.
    if (_picture && !_picture->broken && width > 0 && height > 0) {
        raster = _picture->Rasterize({width, height});
    }
    return raster ? raster->ToBitmap() : Bitmap();
}

} // namespace engine

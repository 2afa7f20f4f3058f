/*
 * Builds an offer's panel from a zip bundle, refusing it with a BundleError at the first broken
 * rule. FromBundle opens the archive, reads and checks manifest.json, loads the carousel and icon,
 * then turns each described element into a placed one. The entries come through one Archive, which
 * caches pictures by name and adds up the unpacked and decoded sizes, so those limits hold for the
 * bundle as a whole. The manifest structs carry the raw words and numbers, and the Read and Choose
 * helpers turn them into checked types.
 */
#include "Corvane/OfferArtwork.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "Platform/Base/Parsing.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {
namespace {

constexpr int Format = 1;
constexpr Vec2 MaxPanelSize{1688, 780};
constexpr std::size_t MaxEntrySize = 4 << 20;
constexpr std::size_t MaxUnpackedSize = 16 << 20;
constexpr std::size_t MaxElements = 128;
constexpr std::size_t MaxTextLength = 256;
constexpr float MinTextSize = 8;
constexpr float MaxTextSize = 200;
constexpr int MaxPictureSide = 4096;
constexpr std::size_t MaxDecodedSize = 128 << 20;

struct ManifestElement {
    std::vector<float> rect;
    std::string picture;
    std::string text;
    std::string field;
    int slot = 0;
    float size = 32;
    std::string color = "#FFFFFF";
    std::string align = "center";
    bool strike = false;
    std::string action;

    JsonFields JsonNames() {
        return {{"rect", rect}, {"picture", picture}, {"text", text},   {"field", field},   {"slot", slot},
                {"size", size}, {"color", color},     {"align", align}, {"strike", strike}, {"action", action}};
    }
};

struct Manifest {
    int format = 0;
    float width = 0;
    float height = 0;
    std::string carousel;
    std::string icon;
    std::vector<ManifestElement> elements;

    JsonFields JsonNames() {
        return {{"format", format},     {"width", width}, {"height", height},
                {"carousel", carousel}, {"icon", icon},   {"elements", elements}};
    }
};

void Require(bool holds, std::string_view problem) {
    if (!holds) {
        throw BundleError(std::string(problem));
    }
}

/// Whether every `marker` in the text is followed, past any quoting, by a reference into the picture itself.
bool RefersInwardsOnly(std::string_view svg, std::string_view marker) {
    // Skips an equals sign, quotes and blanks after the marker: href="#a" lands on # and passes,
    // href="a.png" lands on a and fails. A marker with nothing after it fails too.
    for (auto at = svg.find(marker); at != svg.npos; at = svg.find(marker, at + 1)) {
        const auto target = svg.find_first_not_of("=\"' \t\r\n", at + marker.size());
        if (target == svg.npos || svg[target] != '#') {
            return false;
        }
    }
    return true;
}

/// The rasteriser opens no file and no address anyway; this turns away artwork that would depend on one.
bool IsPlainSvg(std::string_view svg) {
    for (const std::string_view name :
         {"!DOCTYPE", "!ENTITY", "image", "feImage", "include", "script", "style", "foreignObject"}) {
        // The colon form catches prefixed names such as svg:image. Both match beginnings, so
        // longer names that start with a listed one are refused as well.
        if (svg.find(fmt::format("<{}", name)) != svg.npos || svg.find(fmt::format(":{}", name)) != svg.npos) {
            return false;
        }
    }
    return Trimmed(svg).starts_with('<') && svg.find("<svg") != svg.npos && svg.find('\0') == svg.npos &&
           RefersInwardsOnly(svg, "href") && RefersInwardsOnly(svg, "url(");
}

/// The entries of a zip in memory, unpacked within a budget.
class Archive {
public:
    explicit Archive(std::string_view zip) {
        Require(zip.size() <= OfferArtwork::MaxBundleSize, "the bundle is too large");
        // The 0 leaves the bytes with the caller, so they must outlive the Archive.
        zip_source_t* const source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
        _zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
        if (!_zip) {
            // An opened archive owns its source; after a failure it is still ours to free.
            zip_source_free(source);
            throw BundleError("the bundle is not a zip file");
        }
    }

    std::string Read(const std::string& name) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_zip.get(), name.c_str(), 0),
                                                                      &zip_fclose);
        Require(file != nullptr, fmt::format("the bundle has no entry \"{:.64}\"", name));
        // The size that the zip states may be a lie, so count what really comes out.
        std::string bytes;
        std::array<char, 16 << 10> chunk;
        // Zero ends the entry and a negative count is an error, which must be caught before append
        // would take it as a huge size.
        while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
            Require(count > 0, "an entry is damaged");
            bytes.append(chunk.data(), count);
            _unpacked += count;
            Require(bytes.size() <= MaxEntrySize && _unpacked <= MaxUnpackedSize, "the bundle unpacks too large");
        }
        return bytes;
    }

    /// No picture for an empty name.
    Sprite Picture(const std::string& name) {
        // A picture used by several elements counts once towards the limits.
        Sprite& picture = _pictures[name];
        if (!picture && !name.empty()) {
            picture = Decode(name, Read(name));
        }
        return picture;
    }

private:
    Sprite Decode(const std::string& name, std::string bytes) {
        // The leading bytes decide the format, whatever the entry is called.
        if (!bytes.starts_with("\x89PNG")) {
            Require(IsPlainSvg(bytes), fmt::format("\"{:.64}\" is neither PNG nor plain SVG", name));
            return Sprite::FromSvg(name, std::move(bytes));
        }
        auto bitmap = Bitmap::Decode(bytes);
        Require(bitmap.has_value(), fmt::format("\"{:.64}\" is damaged", name));
        // Added up over the PNG pictures, since many small files can still decode to a lot of
        // pixels.
        _decoded += bitmap->pixels.size();
        Require(std::max(bitmap->width, bitmap->height) <= MaxPictureSide && _decoded <= MaxDecodedSize,
                "the pictures are too large");
        return Sprite::FromBitmap(name, std::move(*bitmap));
    }

    // Discarding closes the archive without writing anything back.
    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, &zip_discard};
    std::map<std::string, Sprite> _pictures;
    std::size_t _unpacked = 0;
    std::size_t _decoded = 0;
};

/// The enumerator whose place in `names` the word has.
template <class Enum>
Enum Choose(std::string_view word, std::initializer_list<std::string_view> names) {
    // The position found becomes the enum value, so names must follow the enumerators' order from
    // zero. In {"left", "center", "right"}, center is 1.
    const auto found = std::ranges::find(names, word);
    Require(found != names.end(), fmt::format("\"{:.64}\" is not a known word", word));
    return static_cast<Enum>(found - names.begin());
}

Color ReadColor(std::string text) {
    // Six digits get an opaque alpha: #FF0000 becomes #FF0000FF. With #FF000080 the shift leaves
    // FF0000 and the low byte gives 128 / 255, about 0.5.
    text += text.size() == 7 ? "FF" : "";
    Require(text.size() == 9 && text[0] == '#', "a colour is malformed");
    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    // Eight hex digits fit 32 bits exactly, and parsing must reach the end, so a stray character
    // anywhere is refused.
    Require(std::from_chars(text.data() + 1, end, rgba, 16).ptr == end, "a colour is malformed");
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

Rect ReadRect(const std::vector<float>& numbers, Vec2 panel) {
    Require(numbers.size() == 4, "a rect needs four numbers");
    const Vec2 corner(numbers[0], numbers[1]);
    // The last two numbers are width and height: 100, 50, 200, 80 spans from (100, 50) to (300,
    // 130).
    const Rect rect{corner, corner + Vec2(numbers[2], numbers[3])};
    Require(!rect.IsEmpty() && corner.x >= 0 && corner.y >= 0 && rect.max.x <= panel.x && rect.max.y <= panel.y,
            "a rect is not inside the panel");
    return rect;
}

OfferArtwork::Element ReadElement(const ManifestElement& element, Vec2 panel, Archive& archive) {
    Require(element.text.size() <= MaxTextLength, "a text is too long");
    Require(element.slot >= 0 && element.slot < OfferArtwork::MaxSlots, "a slot is out of range");
    Require(element.size >= MinTextSize && element.size <= MaxTextSize, "a text size is out of range");
    // Braced initialisers run in order, so a bad rect is refused before its picture is unpacked.
    return {
        .rect = ReadRect(element.rect, panel),
        .picture = archive.Picture(element.picture),
        .text = element.text,
        .field = Choose<OfferArtwork::Field>(element.field, {"", "chip", "fakeChip", "description", "price"}),
        .slot = element.slot,
        .textSize = element.size,
        .color = ReadColor(element.color),
        .align = Choose<OfferArtwork::Align>(element.align, {"left", "center", "right"}),
        .strike = element.strike,
        .action = Choose<OfferArtwork::Action>(element.action, {"", "buy", "close"}),
    };
}

Manifest ReadManifest(Archive& archive) {
    Manifest manifest;
    try {
        manifest = FromJsonText<Manifest>(archive.Read("manifest.json"));
    } catch (const JsonError& error) {
        // Rethrown so that bad JSON reaches the caller as the same type as other bundle problems.
        throw BundleError(fmt::format("the manifest is unreadable: {}", error.what()));
    }
    Require(manifest.format == Format, "the bundle's format is unknown");
    // There is no lower check here: a close element is required and its rect must be non-empty and
    // inside the panel, so a zero or negative size fails later.
    Require(manifest.width <= MaxPanelSize.x && manifest.height <= MaxPanelSize.y, "the panel is too large");
    Require(manifest.elements.size() <= MaxElements, "there are too many elements");
    Require(!manifest.carousel.empty(), "there is no carousel picture");
    return manifest;
}

} // namespace

OfferArtwork OfferArtwork::FromBundle(std::string_view zip) {
    Archive archive(zip);
    const Manifest manifest = ReadManifest(archive);
    OfferArtwork artwork{
        {manifest.width, manifest.height}, archive.Picture(manifest.carousel), archive.Picture(manifest.icon)};

    std::set<std::pair<int, Field>> boundLabels;
    for (const ManifestElement& described : manifest.elements) {
        const Element& element = artwork.elements.emplace_back(ReadElement(described, artwork.size, archive));
        if (element.field != Field::None) {
            // emplace reports false for a pair already seen; the same field in another slot is
            // fine.
            Require(boundLabels.emplace(element.slot, element.field).second, "a slot has a field twice");
        }
        if (element.field != Field::None || element.action == Action::Buy) {
            // Slots are counted up to the highest in use, so slots 0 and 2 give 3. Elements with
            // neither a field nor a buy action add none.
            artwork.slotCount = std::max(artwork.slotCount, element.slot + 1);
        }
    }
    Require(std::ranges::count(artwork.elements, Action::Close, &Element::action) > 0, "the offer cannot be closed");
    return artwork;
}

} // namespace KW

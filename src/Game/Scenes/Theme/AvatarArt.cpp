/*
 * Composes numbered avatars as SVG from shared parts and palettes, and supplies them all together
 * as one atlas bitmap. The atlas normally comes from a file, which a background thread can read
 * ahead of time; LoadAvatarAtlas collects that result, or reads the file itself if nothing is
 * waiting. If the file yields no usable atlas, every avatar is painted from its SVG instead.
 * Painting and loading share one grid, so the file has to match AtlasSquares and AvatarSize.
 */
#include "Game/Scenes/Theme/AvatarArt.h"

#include <array>
#include <future>
#include <string_view>

#include <fmt/format.h>

#include "Game/Scenes/Theme/SvgParts.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

namespace art {
namespace {

/// The parts that make one character, from the back to the front.
struct Look {
    std::string_view mane, outfit, eyes, whiskers, mouth, hair, accessory;
};

// An avatar's number picks its row, so moving a row or inserting one before the end changes the
// faces of existing avatars.
constexpr std::array<Look, 18> Looks{{
    {"", "suit", "eyes-open", "", "mouth-grin", "hair-quiff", ""},
    {"mane-long", "dress", "eyes-lashes", "", "mouth-lips", "hair-parted", "earrings"},
    {"", "jumper", "eyes-open", "beard", "mouth-smile", "hair-crop", ""},
    {"mane-bob", "stripes", "eyes-lashes", "", "mouth-smile", "hair-fringe", "beret"},
    {"", "tuxedo", "eyes-wink", "moustache", "mouth-smile", "hair-crop", "fedora"},
    {"mane-curls", "dress", "eyes-lashes", "", "mouth-grin", "hair-curls", "earrings"},
    {"", "hoodie", "eyes-open", "", "mouth-grin", "hair-spikes", "headphones"},
    {"mane-bun", "suit", "eyes-lashes", "", "mouth-lips", "hair-swept", "glasses"},
    {"", "tuxedo", "eyes-happy", "moustache", "mouth-grin", "hair-balding", "glasses"},
    {"mane-tails", "hoodie", "eyes-wink", "", "mouth-grin", "hair-fringe", "freckles"},
    {"", "stripes", "eyes-open", "beard", "mouth-grin", "hair-crop", "captain"},
    {"mane-long", "dress", "eyes-lashes", "", "mouth-lips", "hair-swept", "flower"},
    {"", "suit", "eyes-open", "", "mouth-smile", "hair-quiff", "shades"},
    {"mane-bob", "jumper", "eyes-happy", "", "mouth-lips", "hair-parted", "earrings"},
    {"mane-curls", "jumper", "eyes-open", "moustache", "mouth-grin", "hair-curls", "glasses"},
    {"mane-long", "stripes", "eyes-lashes", "", "mouth-lips", "hair-swept", "shades"},
    {"", "hoodie", "eyes-open", "", "mouth-smile", "hair-swept", "cap"},
    {"mane-bun", "dress", "eyes-lashes", "", "mouth-grin", "hair-parted", "freckles"},
}};

// No palette's length divides the number of looks, so a look comes round again in other colours.
constexpr std::array Skins{"#f8d3b4", "#d9a070", "#8f5a3a", "#f2c197", "#b87a4e"};
constexpr std::array Hairs{"#5a3420", "#2a2230", "#33211c", "#e3ae44", "#3c2a26", "#a8431e", "#d5d7e0"};
constexpr std::array Clothes{"#27408f", "#c8203c", "#17705a", "#7030b8", "#2b3048", "#e07a1e", "#1580b0", "#b02a78"};
constexpr std::array Backdrops{"#63c2f0", "#ffc860", "#ff9478", "#7ed9a0", "#b79af2", "#5fd6cf",
                               "#ff9fc0", "#8ea8ff", "#c4df6c", "#ffb070", "#9fdcf5"};

// Numbers outside this range get the default picture, and Pick relies on this check having been
// made.
bool IsAvatar(int index) {
    return index >= 0 && index < AvatarCount;
}

/// The entry for an avatar, going round the table as often as needed.
template <class Table>
auto Pick(const Table& table, int index) {
    // With 18 looks, avatar 18 wears look 0 again, but with skin 3, hair 4, clothes 2 and backdrop
    // 7. A negative index would turn into a huge unsigned one and pick an arbitrary entry.
    return table[static_cast<std::size_t>(index) % table.size()];
}

/// Nothing when the file is missing or is no atlas. Safe on any thread.
std::optional<engine::Bitmap> ReadAtlas() {
    const std::optional<std::string> bytes = engine::Files::Read(AvatarAtlasFile());
    std::optional<engine::Bitmap> atlas = bytes ? engine::Bitmap::Decode(*bytes) : std::nullopt;
    // A picture that decodes but has other dimensions is refused too, since its squares would not
    // lie where the avatars are expected.
    if (atlas && atlas->width == AtlasSquares * AvatarSize && atlas->height == AtlasSquares * AvatarSize) {
        return atlas;
    }
    return std::nullopt;
}

// Holds no result until PreloadAvatarAtlas starts the read, and none again once LoadAvatarAtlas
// has taken it.
std::future<std::optional<engine::Bitmap>>& Preloaded() {
    static std::future<std::optional<engine::Bitmap>> atlas;
    return atlas;
}

} // namespace

std::string AvatarSvg(int index) {
    if (!IsAvatar(index)) {
        return ReadParts("avatars/default");
    }
    // Read once, at the first valid avatar, and kept for the life of the process.
    static const std::string parts = ReadParts("ui/parts/people") + ReadParts("avatars/parts/wardrobe");
    // The parts carry only class names for these four colours, so the same drawing serves every
    // palette.
    const std::string colours =
        fmt::format("<style>.skin{{fill:{}}} .hair{{fill:{}}} .cloth{{fill:{}}} .backdrop{{fill:{}}}</style>",
                    Pick(Skins, index), Pick(Hairs, index), Pick(Clothes, index), Pick(Backdrops, index));

    const Look look = Pick(Looks, index);
    std::string figure;
    // Later parts cover earlier ones: the mane falls behind the neck and head, while hair and
    // accessory lie over the face.
    for (const std::string_view part :
         std::initializer_list<std::string_view>{"backdrop", look.mane, "neck", look.outfit, "head", look.eyes,
                                                 look.whiskers, look.mouth, look.hair, look.accessory}) {
        figure += UsePart(part);
    }
    return SvgDocument(AvatarSize, AvatarSize,
                       fmt::format(R"svg({}{}<g clip-path="url(#disc)">{}</g>)svg", parts, colours, figure));
}

engine::Sprite AvatarPicture(int index) {
    if (!IsAvatar(index)) {
        return engine::Sprite::Load("avatars/default");
    }
    // The number is part of the name, which keeps the avatars' pictures apart. The SVG text is put
    // together on each call, before FromSvg runs.
    return engine::Sprite::FromSvg(fmt::format("avatars/{}", index), AvatarSvg(index));
}

engine::Bitmap PaintAvatarAtlas() {
    constexpr int Side = AtlasSquares * AvatarSize;
    // Four bytes to a pixel, all zero at first; squares beyond the last avatar stay that way.
    engine::Bitmap atlas{Side, Side, std::vector<uint8_t>(static_cast<size_t>(Side) * Side * 4)};
    for (int index = 0; index < AvatarCount; ++index) {
        // Fills the grid row by row: with 8 squares to a side, avatar 10 would go to column 2 of
        // row 1.
        atlas.Paste(AvatarPicture(index).ToBitmap(AvatarSize, AvatarSize), index % AtlasSquares * AvatarSize,
                    index / AtlasSquares * AvatarSize);
    }
    return atlas;
}

std::filesystem::path AvatarAtlasFile() {
    return engine::Files::ProgramDirectory() / "art" / "avatars.png";
}

void PreloadAvatarAtlas() {
    // Once for the process, as the avatar cache, which takes it, is.
    static bool started = false;
    // The exchange returns the old value, so only the first call starts a read, even after its
    // result has been taken.
    if (!std::exchange(started, true)) {
        Preloaded() = std::async(std::launch::async, ReadAtlas);
    }
}

engine::Bitmap LoadAvatarAtlas() {
    // Waits here if the read is still running. A future gives its result once and is then no
    // longer valid, so a second call reads the file on the calling thread.
    std::optional<engine::Bitmap> atlas = Preloaded().valid() ? Preloaded().get() : ReadAtlas();
    if (atlas) {
        return std::move(*atlas);
    }
    // Painting uses the shared picture library, so it happens here on the main thread.
    engine::Log::Error("The avatars' atlas {} is missing or broken; the avatars are painted instead",
                       AvatarAtlasFile().string());
    return PaintAvatarAtlas();
}

} // namespace art

/*
 * Turns a card number into SVG text and, on the first request for that number, into a sprite that
 * is kept for later calls. The number is split into suit and rank: the suit gives the colours and
 * the pip, the rank gives the figure and the corner text. `Compose` joins these with drawing parts
 * read from the assets into one document. The joker takes the same path with a suit of its own and
 * its name in place of a rank.
 */
#include "Game/Scenes/Theme/CardArt.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "Game/Scenes/Theme/SvgParts.h"

namespace art {
namespace {

/// A suit's shape, its ink, and how its court is coloured.
struct Suit {
    std::string_view pip, ink, paint, robe, trim, skin, hair;
};

// Ranks 2 to 10 name no figure and so share the default one; the ace and the courts each have
// their own.
struct Rank {
    std::string_view index;
    std::string_view figure = "figure-number";
};

constexpr std::array<Suit, 4> Suits{{
    {"spade", "#161d36", "url(#ink)", "#27408f", "#c8203c", "#f6cfae", "#39344a"},
    {"heart", "#d41c38", "url(#crimson)", "#cc1f3d", "#27408f", "#fbd9bd", "#d9962e"},
    {"club", "#161d36", "url(#ink)", "#17705a", "#242c52", "#c98c5e", "#33211c"},
    {"diamond", "#d41c38", "url(#crimson)", "#e0562a", "#7c1c4c", "#f0bf96", "#8a3d1c"},
}};
constexpr Suit JokerSuit{"star", "#7030b8", "#7030b8", "#7030b8", "#14998a", "#fde3cc", "#b4501e"};

constexpr std::array<Rank, 13> Ranks{{{"A", "figure-ace"},
                                      {"2"},
                                      {"3"},
                                      {"4"},
                                      {"5"},
                                      {"6"},
                                      {"7"},
                                      {"8"},
                                      {"9"},
                                      {"10"},
                                      {"J", "figure-jack"},
                                      {"Q", "figure-queen"},
                                      {"K", "figure-king"}}};

// 4 × 13 = 52: the first number after the suited cards, and also the highest valid one.
constexpr std::size_t Joker = Suits.size() * Ranks.size();

bool IsCard(int no) {
    return no >= 0 && static_cast<std::size_t>(no) <= Joker;
}

/// The rank over its suit, inside the strip that a fan leaves uncovered.
std::string CornerIndex(std::string_view index) {
    // "10" is the one index of two characters. It is squeezed to 84% of its width with its digits
    // drawn closer, so that it fits the same strip as "7" or "K".
    const bool wide = index.size() > 1;
    return fmt::format(R"svg(<text class="index" transform="translate({} 69) scale({} 1)" font-size="76" )svg"
                       R"svg(letter-spacing="{}">{}</text>)svg"
                       R"svg(<use href="#pip" class="index" transform="translate(41 110) scale(.52)"/>)svg",
                       wide ? 45 : 41, wide ? 0.84 : 1.0, wide ? -3 : 0, index);
}

/// The joker's name, read downwards under its star.
std::string JokerIndex() {
    constexpr int LineHeight = 31;
    std::string svg = R"svg(<use href="#pip" class="index" transform="translate(36 36) scale(.5)"/>)svg";
    // The five letters stand on baselines 93, 124, 155, 186 and 217, well inside the card's height
    // of 280.
    int baseline = 93;
    for (const char letter : std::string_view("JOKER")) {
        svg += fmt::format(R"(<text class="index" x="34" y="{}" font-size="36">{}</text>)", baseline, letter);
        baseline += LineHeight;
    }
    return svg;
}

std::string Compose(const Suit& suit, std::string_view figure, const std::string& index) {
    // Read from the assets on the first call and kept for the life of the process, as the parts
    // are the same for all suits.
    static const std::string parts =
        ReadParts("ui/parts/basics") + ReadParts("ui/parts/people") + ReadParts("cards/parts/figures");
    const std::string colours =
        fmt::format("<style>.index{{fill:{}}} .suit{{fill:{}}} .robe{{fill:{}}} .trim{{fill:{}}} .skin{{fill:{}}} "
                    ".hair{{fill:{}}}</style>",
                    suit.ink, suit.paint, suit.robe, suit.trim, suit.skin, suit.hair);
    // Gives the suit's shape the fixed id "pip", so that the corner index can refer to `#pip`
    // without knowing the suit.
    const std::string pip = fmt::format(R"(<defs><use id="pip" href="#{}"/></defs>)", suit.pip);
    // SVG paints in document order: the blank card must come before the figure, and the index last
    // so that nothing covers it.
    return SvgDocument(CardWidth, CardHeight, parts + colours + pip + UsePart("blank-card") + UsePart(figure) + index);
}

} // namespace

std::string CardSvg(int no) {
    if (!IsCard(no)) {
        return {};
    }
    const auto card = static_cast<std::size_t>(no);
    if (card == Joker) {
        return Compose(JokerSuit, "figure-joker", JokerIndex());
    }
    // Card 37, for example, has suit 37 / 13 = 2, the clubs, and rank 37 % 13 = 11, the queen.
    const Rank& rank = Ranks[card % Ranks.size()];
    return Compose(Suits[card / Ranks.size()], rank.figure, CornerIndex(rank.index));
}

engine::Sprite CardFace(int no) {
    if (!IsCard(no)) {
        return CardBack();
    }
    // One slot for each number from 0 to 52. An empty sprite marks a face that has not been asked
    // for yet.
    static std::array<engine::Sprite, Joker + 1> faces;
    engine::Sprite& face = faces[static_cast<std::size_t>(no)];
    if (!face) {
        face = engine::Sprite::FromSvg(fmt::format("cards/{}", no), CardSvg(no));
    }
    return face;
}

engine::Sprite CardBack() {
    return engine::Sprite::Load("cards/back");
}

} // namespace art

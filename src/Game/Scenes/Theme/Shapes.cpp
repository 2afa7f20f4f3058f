/*
 * Draws the interface's basic shapes by writing small SVG documents and turning them into sprites.
 * Box and Rim write the rectangles, VerticalGradient the paints they refer to by id, and Svg wraps
 * the result. Sliced shapes are drawn just large enough for their borders plus a stretchable
 * middle. The borders must cover whatever may not be distorted, such as corners and blur, so they
 * are worked out from the radius.
 */
#include "Game/Scenes/Theme/Shapes.h"

#include <cmath>

#include <fmt/format.h>

namespace art {
namespace {

/// The stretched middle of a sliced shape: wide enough for a gradient to be smooth.
constexpr float Middle = 32;
constexpr float RoundSize = 128;

// Colour channels become whole numbers up to 255, so 0.5 gives 128, while alpha stays a fraction
// as CSS expects.
std::string Css(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("rgba({},{},{},{:.3f})", byte(color.r), byte(color.g), byte(color.b), color.a);
}

Sprite Svg(std::string name, Vec2 size, std::string_view body) {
    return Sprite::FromSvg(std::move(name),
                           fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                       size.x, size.y, body));
}

// `from` and `to` are in the picture's own units, not fractions of the painted shape. Beyond them
// the end colours continue flat.
std::string VerticalGradient(std::string_view id, Color top, Color bottom, float from, float to) {
    return fmt::format(R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x2="0" y1="{}" y2="{}">)"
                       R"(<stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
                       id, from, to, Css(top), Css(bottom));
}

std::string Box(Vec2 size, float inset, float radius, std::string_view paint) {
    return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" {4}/>)", inset, size.x - 2 * inset,
                       size.y - 2 * inset, radius, paint);
}

// SVG centres a stroke on its path, so the path moves in by half the width to keep the rim inside
// the picture. For radius 24 and width 2 the path has inset 1 and radius 23, and the outer edge
// still curves at 24.
std::string Rim(Vec2 size, float radius, Color color, float width) {
    const std::string paint = fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", Css(color), width);
    return Box(size, width / 2, radius - width / 2, paint);
}

} // namespace

Sprite Plate(const theme::PlateLook& look) {
    const float border = std::ceil(look.radius);
    const Vec2 size(2 * border + Middle);
    // The gradient runs only through the stretched middle. With radius 24 the picture is 80 high
    // and the colours change from 24 to 56, so the unstretched borders stay flat and no seam shows
    // at any size.
    std::string body = VerticalGradient("fill", look.top, look.bottom, border, size.y - border);
    body += Box(size, 0, look.radius, R"svg(fill="url(#fill)")svg");
    if (look.rim.a > 0) {
        body += Rim(size, look.radius, look.rim, look.rimWidth);
    }
    return Svg("plate", size, body).Sliced(border);
}

Sprite Rounded(float radius) {
    return Plate({Color::White, Color::White, radius});
}

Sprite RoundedOutline(float radius, float width) {
    return Plate({Color::Clear, Color::Clear, radius, Color::White, width});
}

Sprite Disc() {
    return Svg("disc", Vec2(RoundSize), Box(Vec2(RoundSize), 0, RoundSize / 2, R"(fill="#fff")"));
}

Sprite Ring(float thickness) {
    // A thickness of 0.1 gives a stroke of 12.8 on the 128 wide picture.
    return Svg("ring", Vec2(RoundSize), Rim(Vec2(RoundSize), RoundSize / 2, Color::White, thickness * RoundSize));
}

Sprite SoftShadow(float radius) {
    // Radius 20 gives a border of 74: 36 of room outside the box, 20 for its corner and 18 more
    // for the blur that reaches inwards. The blur's deviation is a third of the reach, so it has
    // all but faded at the picture's edge.
    const float border = std::ceil(radius) + 1.5f * ShadowReach;
    const Vec2 size(2 * border + Middle);
    const std::string blur = fmt::format(R"(<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0">)"
                                         R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                                         ShadowReach / 3);
    return Svg("shadow", size, blur + Box(size, ShadowReach, radius, R"svg(fill="#fff" filter="url(#soft)")svg"))
        .Sliced(border);
}

// Drawn at the button's real height and sliced along the width only, as the gloss covers a fixed
// share of the height and would distort if stretched. Another height needs another sprite.
Sprite ButtonFace(Color top, Color bottom, float height, float radius) {
    constexpr float GlossInset = 6;
    const float border = std::ceil(radius) + GlossInset;
    const Vec2 size(2 * border + Middle, height);
    const float glossHeight = height * 0.46f;
    std::string body = VerticalGradient("fill", top, bottom, 0, height);
    body += VerticalGradient("gloss", Color::White.WithAlpha(0.36f), Color::White.WithAlpha(0.03f), 0, glossHeight + 4);
    body += VerticalGradient("edge", Color::White.WithAlpha(0.55f), Color::White.WithAlpha(0.06f), 0, height);
    body += Box(size, 0, radius, R"svg(fill="url(#fill)")svg");
    // For height 100 the gloss is 46 high and spans 4 to 50, which is where its gradient ends. The
    // radius is capped at half its height, so a pill's gloss stays a pill.
    body += fmt::format(R"svg(<rect x="{}" y="4" width="{}" height="{}" rx="{}" fill="url(#gloss)"/>)svg", GlossInset,
                        size.x - 2 * GlossInset, glossHeight, std::min(radius - 4, glossHeight / 2));
    body += Box(size, 0.75f, radius - 0.75f, R"svg(fill="none" stroke="url(#edge)" stroke-width="1.5")svg");
    return Svg("button", size, body).Sliced({border, 0});
}

} // namespace art

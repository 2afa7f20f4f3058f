#pragma once

#include <vector>

#include "Platform/Graphics/Fonts.h"
#include "Platform/Graphics/TextBlock.h"

namespace engine::detail {

/// How far along its box something aligned lies.
constexpr float AlignFraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

/// A text block's glyphs in their places, in canvas units from the top left of its box.
struct ShapedText {
    struct Glyph {
        PangoFont* font;
        PangoGlyph index;
        /// On the baseline.
        Vec2 origin;
    };

    /// Takes the text and measures it without a limit.
    void Shape(std::string_view text, Font font);
    /// Breaks, shrinks or shortens the text for the width, and places its glyphs.
    void Fit(const TextStyle& style, float width);

    /// Canvas units for one unit of the layout.
    float Scale() const { return emSize / Fonts::ShapingSize; }

    GObjectPtr<PangoLayout> layout;
    bool textChanged = true;
    bool boxChanged = true;
    /// Names the glyphs' places and the style they were fitted to: no two fittings share one.
    uint64_t revision = 0;
    float naturalEms = 0;

    /// After any shrinking.
    float emSize = 0;
    float lineHeight = 0;
    /// The width in which the lines are aligned.
    float boxWidth = 0;
    Vec2 size{0};
    std::vector<float> lineStarts;
    std::vector<Glyph> glyphs;

private:
    void Limit(const TextStyle& style, float width);
    void PlaceLine(const PangoLayoutLine& line, Vec2 pen);
};

} // namespace engine::detail

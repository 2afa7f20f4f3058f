/*
 * Turns a text into positioned glyphs in two steps. `Shape` builds the Pango layout and measures
 * its natural width, and `Fit` then applies a style and a box width to that same layout, so it can
 * be repeated without shaping anew. `Fit` first lets `Limit` choose the em size and the layout's
 * width, then spaces the letters, and only then measures the lines and places their glyphs.
 * Positions run from the box's top left, with y up.
 */
#include "Platform/Graphics/ShapedText.h"

#include <algorithm>
#include <span>

namespace engine::detail {
namespace {

constexpr float SmallestShrink = 0.6f;
constexpr float SmallestEmSize = 0.01f;
/// A box that was sized from the text's own width must still hold it after rounding.
constexpr float WidthTolerance = 0.25f;

/// Lines are spaced by these figures, in ems, and not by whichever fallback fonts they happen to use.
struct Typeface {
    const char* description;
    float lineHeight;
    float capHeight;
};

Typeface TypefaceOf(Font font) {
    switch (font) {
    case Font::Display:
        return {"League Spartan,Noto Sans Bold", 1.15f, 0.66f};
    case Font::BodyBold:
        return {"Noto Sans Bold", 1.32f, 0.714f};
    case Font::Body:
        break;
    }
    return {"Noto Sans", 1.32f, 0.714f};
}

float WidthOf(PangoLayoutLine* line) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(line, nullptr, &logical);
    return Fonts::FromPango(logical.width);
}

float WidestLine(PangoLayout* layout) {
    float widest = 0;
    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        widest = std::max(widest, WidthOf(static_cast<PangoLayoutLine*>(line->data)));
    }
    return widest;
}

void SpaceLetters(PangoLayout* layout, float spacing) {
    // A layout that has attributes goes on even for a spacing of 0, since an earlier spacing must
    // be replaced.
    if (spacing == 0 && !pango_layout_get_attributes(layout)) {
        return;
    }
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so this one is given back.
    pango_attr_list_unref(attributes);
}

} // namespace

void ShapedText::Shape(std::string_view text, Font font) {
    layout = Fonts::NewLayout(TypefaceOf(font).description);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    Fonts::SetText(*layout, text);
    // Taken before `Fit` limits the width, and stored in ems so that `Limit` can test any size
    // without laying out again.
    naturalEms = WidestLine(layout.get()) / Fonts::ShapingSize;
    textChanged = false;
    // A new layout has no lines placed yet, so `Fit` must follow.
    boxChanged = true;
}

void ShapedText::Fit(const TextStyle& style, float width) {
    Limit(style, width);
    SpaceLetters(layout.get(), style.characterSpacing / Scale());
    const Typeface typeface = TypefaceOf(style.font);
    // Uses the style's size and not `emSize`, so that shrunken text keeps its line spacing.
    lineHeight = typeface.lineHeight * style.size;
    size.x = WidestLine(layout.get()) * Scale();
    // Without a width the box is as wide as the widest line, and the lines align within that.
    boxWidth = width > 0 ? width : size.x;

    lineStarts.clear();
    glyphs.clear();
    // Centres the capitals in the first line. For Body at size 100 the line is 132 high and the
    // capitals 71.4, so the baseline lies at -101.7, with 30.3 left above and below.
    float baseline = -(lineHeight + typeface.capHeight * emSize) / 2;
    for (const GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next) {
        auto* line = static_cast<PangoLayoutLine*>(entry->data);
        lineStarts.push_back((boxWidth - WidthOf(line) * Scale()) * AlignFraction(style.align));
        PlaceLine(*line, {lineStarts.back(), baseline});
        baseline -= lineHeight;
    }
    size.y = lineHeight * static_cast<float>(lineStarts.size());
    boxChanged = false;
    static uint64_t fittings = 0;
    // The counter is shared by all texts, so a revision also tells one text's fitting from
    // another's.
    revision = ++fittings;
}

void ShapedText::Limit(const TextStyle& style, float width) {
    emSize = std::max(style.size, SmallestEmSize);
    const auto tooWide = [&] { return width > 0 && naturalEms * emSize > width + WidthTolerance; };
    if (style.overflow == Overflow::Shrink && tooWide()) {
        // Ten ems at size 40 in a width of 300 shrink to 30. In a width of 200 they stop at 24,
        // still too wide, and are shortened below.
        emSize = std::max(width / naturalEms, emSize * SmallestShrink);
    }
    // `tooWide` is asked again because `emSize` may have shrunk since.
    const bool limited = style.overflow != Overflow::Spill && tooWide();
    const bool shortened = limited && style.overflow != Overflow::Wrap;
    pango_layout_set_ellipsize(layout.get(), shortened ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    // The layout works at its shaping size, so the width is divided by the scale. -1 lifts a limit
    // that an earlier fit has set.
    pango_layout_set_width(layout.get(), limited ? pango_units_from_double((width + WidthTolerance) / Scale()) : -1);
}

void ShapedText::PlaceLine(const PangoLayoutLine& line, Vec2 pen) {
    for (const GSList* entry = line.runs; entry; entry = entry->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(entry->data);
        PangoFont* font = run.item->analysis.font;
        for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, static_cast<size_t>(run.glyphs->num_glyphs))) {
            // Pango's y points down, so its offset is negated.
            const Vec2 offset(Fonts::FromPango(info.geometry.x_offset), -Fonts::FromPango(info.geometry.y_offset));
            if (font && info.glyph != PANGO_GLYPH_EMPTY) {
                glyphs.push_back({Fonts::Pin(font), info.glyph, pen + offset * Scale()});
            }
            // Advances for glyphs that were skipped too, or the rest of the line would move left.
            pen.x += Fonts::FromPango(info.geometry.width) * Scale();
        }
    }
}

} // namespace engine::detail

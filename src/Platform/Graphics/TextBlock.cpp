/*
 * Keeps a text, its style and its width, and lays them out only when a result is needed. The
 * setters just mark what changed; the measuring and caret methods go through Shaped(), which
 * shapes and fits as the marks demand. Indices are bytes of the UTF-8 text, while Pango partly
 * counts in characters, so the caret methods convert between the two.
 */
#include "Platform/Graphics/TextBlock.h"

#include <algorithm>

#include "Platform/Graphics/ShapedText.h"

namespace engine {

TextBlock::TextBlock() : _shaped(std::make_unique<detail::ShapedText>()) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetString(std::string text) {
    // Compared before the move replaces the old text. `|=` keeps a change that is still waiting
    // when the same text is set again.
    _shaped->textChanged |= text != _string;
    _string = std::move(text);
}

void TextBlock::SetStyle(const TextStyle& style) {
    _shaped->textChanged |= style.font != _style.font;
    _shaped->boxChanged |= style != _style;
    _style = style;
}

void TextBlock::SetWidth(float width) {
    _shaped->boxChanged |= width != _width;
    _width = width;
}

Vec2 TextBlock::Size() const {
    return Shaped().size;
}

float TextBlock::NaturalWidth() const {
    // Uses the style's size, not the fitted `emSize`, so shrinking does not alter the result.
    return Shaped().naturalEms * _style.size;
}

Rect TextBlock::CaretAt(size_t index) const {
    const detail::ShapedText& shaped = Shaped();
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(shaped.layout.get(), static_cast<int>(std::min(index, _string.size())), false, &line,
                                 &x);
    line = std::max(line, 0);
    const float left = shaped.lineStarts[static_cast<size_t>(line)] + detail::Fonts::FromPango(x) * shaped.Scale();
    const float top = -shaped.lineHeight * static_cast<float>(line);
    return {{left, top - shaped.lineHeight}, {left, top}};
}

size_t TextBlock::IndexAt(Vec2 point) const {
    const detail::ShapedText& shaped = Shaped();
    const auto lastLine = static_cast<float>(shaped.lineStarts.size() - 1);
    const int line = shaped.lineHeight > 0 ? int(std::clamp(-point.y / shaped.lineHeight, 0.f, lastLine)) : 0;
    const float x = std::clamp(point.x - shaped.lineStarts[static_cast<size_t>(line)], -1.f, shaped.size.x + 1);
    int index = 0;
    int trailingCharacters = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(shaped.layout.get(), line),
                                 pango_units_from_double(x / shaped.Scale()), &index, &trailingCharacters);
    const char* text = pango_layout_get_text(shaped.layout.get());
    // Pango names the character that was hit and how many characters lie between its start and the
    // nearer edge. Those are stepped over as characters, since one may take several bytes.
    return static_cast<size_t>(g_utf8_offset_to_pointer(text + index, trailingCharacters) - text);
}

size_t TextBlock::Neighbour(size_t index, int direction) const {
    PangoLayout* layout = Shaped().layout.get();
    const char* text = pango_layout_get_text(layout);
    int positions = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &positions);
    const long last = positions - 1;
    long position = g_utf8_pointer_to_offset(text, text + std::min(index, _string.size()));
    // Moves at least once, then on past positions where no caret may stand, such as inside a
    // letter with combining marks. `last` is the place after the final character; at either end
    // the index stays put.
    do {
        position = std::clamp(position + (direction < 0 ? -1 : 1), 0L, last);
    } while (position > 0 && position < last && !attributes[position].is_cursor_position);
    return static_cast<size_t>(g_utf8_offset_to_pointer(text, position) - text);
}

detail::ShapedText& TextBlock::Shaped() const {
    if (_shaped->textChanged) {
        _shaped->Shape(_string, _style.font);
    }
    if (_shaped->boxChanged) {
        _shaped->Fit(_style, _width);
    }
    return *_shaped;
}

} // namespace engine

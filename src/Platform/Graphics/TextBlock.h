#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Math.h"

namespace engine {

namespace detail {
struct ShapedText;
}

enum class Font {
    /// League Spartan Bold.
    Display,
    /// Noto Sans.
    Body,
    BodyBold,
};
enum class Align { Start, Center, End };

/// What happens to text that is too wide for its box.
enum class Overflow {
    Spill,
    Ellipsis,
    /// Smaller type, down to 60 %, and then an ellipsis.
    Shrink,
    Wrap,
};

struct TextStyle {
    Font font = Font::Body;
    /// The em size in canvas units.
    float size = 28;
    Align align = Align::Center;
    /// `Start` is the top. A centred line looks centred: it is the capitals that are.
    Align verticalAlign = Align::Center;
    Overflow overflow = Overflow::Shrink;
    /// A copy drawn under the text at `shadowOffset`.
    Color shadow = Color::Clear;
    Vec2 shadowOffset{0, -2};
    /// Canvas units added between letters. Fitting takes no account of it.
    float characterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Literal UTF-8 text, shaped on demand and measured in canvas units. It needs no window, and asking again costs
/// nothing until something changes. Its box has its top left at (0, 0), so y is negative inside it.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& String() const { return _string; }
    void SetString(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// The width of the box; 0 or less for no limit.
    void SetWidth(float width);

    /// The size that the text takes in its box.
    Vec2 Size() const;
    /// The width of the text with no limit.
    float NaturalWidth() const;

    /// The caret before the byte at `index`.
    Rect CaretAt(size_t index) const;
    /// The byte index of the caret nearest to the point.
    size_t IndexAt(Vec2 point) const;
    /// The byte index one whole character before (-1) or after (1) `index`.
    size_t Neighbour(size_t index, int direction) const;

    /// For the renderer.
    detail::ShapedText& Shaped() const;

private:
    std::string _string;
    TextStyle _style;
    float _width = 0;
    std::unique_ptr<detail::ShapedText> _shaped;
};

} // namespace engine

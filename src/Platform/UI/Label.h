#pragma once

#include <string>
#include <string_view>

#include "Platform/Graphics/TextBlock.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutDriver.h"

namespace engine {

/// Text in the node's rectangle: an entry of a string table with its variables, or a literal.
class Label : public Graphic, public LayoutDriver {
public:
    explicit Label(Text text = {}, const TextStyle& style = {}, Color tint = Color::White);

    const Text& GetText() const { return _text; }
    /// Replaces the entry and its variables.
    void SetText(Text text);
    /// Shows another entry with the same variables.
    void SetReference(std::string_view table, std::string_view entry);
    void SetVariable(std::string_view name, TextValue value);
    void SetVariable(TextValue value) { SetVariable(Text::DefaultVariable, std::move(value)); }

    /// What the player reads.
    const std::string& String() const;
    /// Shows a literal.
    void SetString(std::string literal) { SetText(Text::Literal(std::move(literal))); }

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style);

    /// The width that the text takes in its rectangle.
    float RenderedWidth() const { return Block().Size().x; }
    /// The text as it is laid out in the rectangle.
    const TextBlock& Block() const;

    /// Sizes the node to the text in every layout phase. Text beyond a `maxWidth` above 0 overflows as its style says.
    void SetFit(Fit fit, float maxWidth = 0);

protected:
    void OnEnable() override { Schedule(_fit != Fit::None); }
    void OnDisable() override { Schedule(false); }
    void Draw(Painter& painter, Color color) override;

private:
    bool Refresh() override;

    Text _text;
    /// Formatting waits for the first reader, so that an entry and its variables can be set one by one.
    mutable bool _formatted = false;
    mutable TextBlock _block;
    Fit _fit = Fit::None;
    float _maxWidth = 0;
};

} // namespace engine

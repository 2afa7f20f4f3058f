#pragma once

#include "Platform/Graphics/TextBlock.h"
#include "Platform/Graphics/WorldGraphic.h"
#include "Platform/Text/Text.h"

namespace engine {

/// Text in the world, lying in its node's XY plane. A style's size of 100 is one world unit.
class WorldText final : public WorldGraphic {
public:
    explicit WorldText(Text text = {}, const TextStyle& style = {}, int sortingOrder = 0);

    const Text& GetText() const { return _text; }
    void SetText(Text text);
    /// Shown as it stands.
    void SetLiteral(std::string text) { SetText(Text::Literal(std::move(text))); }
    void SetVariable(std::string_view name, TextValue value) { SetText(_text.With(name, std::move(value))); }
    void SetVariable(TextValue value) { SetText(_text.With(std::move(value))); }
    /// What the player reads.
    const std::string& Shown() const;

    const TextStyle& Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }
    /// The box around the node that the text is aligned and fitted in, in world units. At first it is a point, and
    /// the text has no limit.
    void SetBox(Vec2 size);
    /// That box, in world units, centred on the node.
    Vec2 Box() const;

    void PaintInWorld(Painter& painter, const Node& viewer) override;

private:
    Text _text;
    /// Formatted when it is first needed, by when the variables have been set.
    mutable TextBlock _block;
    mutable bool _formatted = false;
    Vec2 _box{0};
};

} // namespace engine

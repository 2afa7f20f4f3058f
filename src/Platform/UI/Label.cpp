/*
 * Setters only mark the text as stale; String formats it on the next read, and Block adds the
 * node's current width before anyone measures or draws. When a fit is set, the layout phase calls
 * Refresh to size the node from that block.
 */
#include "Platform/UI/Label.h"

#include <algorithm>
#include <cmath>

#include "Platform/Graphics/Painter.h"

namespace engine {

Label::Label(Text text, const TextStyle& style, Color tint) : Graphic(tint), _text(std::move(text)) {
    _block.SetStyle(style);
}

void Label::SetText(Text text) {
    _text = std::move(text);
    _formatted = false;
}

void Label::SetReference(std::string_view table, std::string_view entry) {
    _text.SetReference(table, entry);
    _formatted = false;
}

void Label::SetVariable(std::string_view name, TextValue value) {
    _text.Set(name, std::move(value));
    _formatted = false;
}

const std::string& Label::String() const {
    if (!std::exchange(_formatted, true)) {
        _block.SetString(_text.Format());
    }
    return _block.String();
}

void Label::SetStyle(const TextStyle& style) {
    _block.SetStyle(style);
}

const TextBlock& Label::Block() const {
    String();
    _block.SetWidth(GetNode().Size().x);
    return _block;
}

void Label::SetFit(Fit fit, float maxWidth) {
    _fit = fit;
    _maxWidth = maxWidth;
    // A label that is not running only stores the fit; OnEnable schedules it later.
    Schedule(IsRunning() && fit != Fit::None);
}

void Label::Draw(Painter& painter, Color color) {
    if (!String().empty()) {
        painter.Draw(Block(), GetNode().LocalRect(), color);
    }
}

bool Label::Refresh() {
    Node& node = GetNode();
    const Vec2 before = node.Size();
    if (Fits(_fit, 0)) {
        // With a limit of 100, a natural width of 80.3 gives 81 and one of 130.2 gives 100.
        const float natural = std::ceil(Block().NaturalWidth());
        Resize(node, {_maxWidth > 0 ? std::min(natural, _maxWidth) : natural, before.y});
    }
    // Height comes second, because Block lays the text out in the width just set.
    if (Fits(_fit, 1)) {
        Resize(node, {node.Size().x, std::ceil(Block().Size().y)});
    }
    return node.Size() != before;
}

} // namespace engine

/*
 * Shows a text on its node's plane, formatting it only when it is read or painted. The box is held
 * in canvas units, converted from and to world units at the interface.
 */
#include "Platform/Graphics/WorldText.h"

#include "Platform/Graphics/Painter.h"

namespace engine {

WorldText::WorldText(Text text, const TextStyle& style, int sortingOrder) {
    SetText(std::move(text));
    SetStyle(style);
    SetSortingOrder(sortingOrder);
}

void WorldText::SetText(Text text) {
    _text = std::move(text);
    _formatted = false;
}

const std::string& WorldText::Shown() const {
    if (!_formatted) {
        _block.SetString(_text.Format());
        _formatted = true;
    }
    return _block.String();
}

void WorldText::SetBox(Vec2 size) {
    // A box of 2 by 1 becomes 200 by 100, and painting centres it on the node.
    _box = size * CanvasUnitsPerWorldUnit;
    _block.SetWidth(_box.x);
}

Vec2 WorldText::Box() const {
    return _box / CanvasUnitsPerWorldUnit;
}

void WorldText::PaintInWorld(Painter& painter, const Node& viewer) {
    // Shown() also puts the formatted string into the block, so it must run before the block is
    // drawn. A text that is out of view is not formatted.
    if (BeginFlat(painter, viewer) && !Shown().empty()) {
        painter.Draw(_block, {-_box / 2.f, _box / 2.f}, Tint());
    }
}

} // namespace engine

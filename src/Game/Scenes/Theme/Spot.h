#pragma once

#include "Game/Prelude.h"

namespace ui {

/// Where a widget goes in its parent. Offsets are y up: `At(Anchor::TopLeft, {24, -24}, size)`.
/// The default fills the parent.
struct Spot {
    Vec2 anchorMin = Anchor::BottomLeft;
    Vec2 anchorMax = Anchor::TopRight;
    Vec2 pivot = Anchor::Center;
    Vec2 position{0};
    Vec2 sizeDelta{0};

    Node& Apply(Node& node) const {
        return node.SetAnchors(anchorMin, anchorMax)
            .SetPivot(pivot)
            .SetAnchoredPosition(position)
            .SetSizeDelta(sizeDelta);
    }
};

/// The widget's point `anchor` lies at the parent's, moved by `offset`. It scales and turns about its centre.
inline Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::Center, offset + (Anchor::Center - anchor) * size, size};
}

/// The same place, with the pivot at `anchor`: for what grows away from an edge.
inline Spot Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

/// In the middle, or wherever the parent's layout puts it.
inline Spot Sized(Vec2 size) {
    return At(Anchor::Center, {0, 0}, size);
}

inline Spot Filling(Insets margins = {}) {
    return {.position = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
            .sizeDelta = -Vec2(margins.left + margins.right, margins.top + margins.bottom)};
}

/// As wide as the parent less the side margins, at its `Anchor::Top`, `Center` or `Bottom`.
inline Spot Band(Vec2 anchor, float offsetY, float height, float sideMargin = 0) {
    return {.anchorMin = {0, anchor.y},
            .anchorMax = {1, anchor.y},
            .position = {0, offsetY + (0.5f - anchor.y) * height},
            .sizeDelta = {-2 * sideMargin, height}};
}

} // namespace ui

/*
 * Refresh gathers the children's sizes, the settings and the node's own size, and arranges only if
 * they differ from those left by the last arrangement. Arrange measures the content, fits the node
 * around it, and then shares out or indents by the room that remains, since fitting may have
 * changed it. Put turns each result into anchors, size and position.
 */
#include "Platform/UI/Layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

} // namespace

Vec2 Layout::Room() const {
    return GetNode().Size() - Total(padding);
}

void Layout::FitAround(Vec2 content) {
    const Vec2 size = GetNode().Size();
    const Vec2 fitted = content + Total(padding);
    Resize(GetNode(), {Fits(fit, 0) ? fitted.x : size.x, Fits(fit, 1) ? fitted.y : size.y});
}

void Layout::Put(Node& child, Vec2 corner, Vec2 size) const {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(size);
    // The position is that of the pivot, with y upwards. Without padding, corner (10, 20), size
    // (100, 40) and a central pivot give (60, -40).
    child.SetAnchoredPosition(
        {padding.left + corner.x + size.x * pivot.x, -(padding.top + corner.y + size.y * (1 - pivot.y))});
}

bool Layout::Refresh() {
    Gather(_current);
    if (_current == _arranged) {
        return false;
    }
    Arrange(_current.items);
    // Gathered again because arranging changes the sizes; otherwise the next pass would take its
    // own results for a change.
    Gather(_arranged);
    return true;
}

void Layout::Gather(Inputs& inputs) const {
    inputs.items.clear();
    for (Node* child : GetNode().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        const auto* item = child->Get<LayoutItem>();
        if (!item || !item->ignored) {
            inputs.items.push_back({child, child->Size(), item ? item->flex : 0});
        }
    }
    inputs.options = CurrentOptions();
    inputs.padding = padding;
    inputs.alignment = alignment;
    inputs.size = GetNode().Size();
    inputs.fit = fit;
}

void LineLayout::Arrange(std::span<const Item> items) {
    const int across = 1 - _axis;
    // A line that fits its length to its children has no room to share out.
    const auto shareOf = [this](const Item& item) { return Fits(fit, _axis) ? 0 : std::max(item.flex, 0.0f); };

    Vec2 taken(0);
    float shares = 0;
    for (const Item& item : items) {
        shares += shareOf(item);
        // A child with a share adds no length of its own, only its gap.
        taken[_axis] += (shareOf(item) > 0 ? 0 : item.size[_axis]) + (&item == items.data() ? 0 : spacing);
        taken[across] = std::max(taken[across], item.size[across]);
    }
    FitAround(taken);

    const Vec2 room = Room();
    const float spare = room[_axis] - taken[_axis];
    float cursor = shares > 0 ? 0 : Indent(Vec2(spare))[_axis];
    for (const Item& item : items) {
        Vec2 size = item.size;
        if (shareOf(item) > 0) {
            // In a row 300 wide, a fixed child of 100 and two gaps of 10 leave 180; flex 1 and 2
            // get 60 and 120.
            size[_axis] = std::max(spare, 0.0f) * shareOf(item) / shares;
        }
        if (stretch) {
            size[across] = std::max(room[across], 0.0f);
        }
        Vec2 corner = Indent(room - size);
        corner[_axis] = cursor;
        Put(*item.node, corner, size);
        cursor += size[_axis] + spacing;
    }
}

void Grid::Arrange(std::span<const Item> items) {
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // The extra half unit keeps an exact fit from losing its last column to rounding.
    const int fitting = static_cast<int>((Room().x + spacing.x + 0.5f) / std::max(pitch.x, 1.0f));
    const int perRow = std::max(columns > 0 ? columns : fitting, 1);
    // Rounds up: 7 children at 3 per row make (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    // The last cell has no gap after it, so one is taken off: three cells of 100 with gaps of 10
    // take 320.
    const Vec2 taken = glm::max(Vec2(std::min(perRow, count), rows) * pitch - spacing, Vec2(0));
    FitAround(taken);

    const Vec2 start = Indent(Room() - taken);
    for (int i = 0; i < count; ++i) {
        Put(*items[i].node, start + Vec2(i % perRow, i / perRow) * pitch, cellSize);
    }
}

} // namespace engine

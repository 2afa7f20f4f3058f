#pragma once

#include <span>
#include <vector>

#include "Platform/Core/Node.h"
#include "Platform/UI/LayoutDriver.h"

namespace engine {

/// Tells the parent's layout how to treat this node. Without one, a child keeps its size.
class LayoutItem final : public Component {
public:
    explicit LayoutItem(float share = 0) : flex(share) {}

    /// Above 0: the child's length along a row or column is this share of the room that the others leave.
    float flex;
    /// The layout leaves the child alone: for backgrounds and badges.
    bool ignored = false;
};

/// Places its node's active children. It acts only when a size, a child or a setting has changed, so a child may be
/// animated away from its place in between. Children keep their pivots; their anchors become the top left corner.
class Layout : public Component, public LayoutDriver {
public:
    Insets padding;
    /// Where the children gather when there is room to spare: one of `Anchor`.
    Vec2 alignment;
    Fit fit = Fit::None;

protected:
    struct Item {
        Ref<Node> node;
        Vec2 size;
        float flex;
        bool operator==(const Item&) const = default;
    };
    /// What a kind of layout adds to the settings above.
    struct Options {
        Vec2 spacing{0};
        Vec2 cell{0};
        int mode = 0;
        bool operator==(const Options&) const = default;
    };

    Layout(Insets margins, Vec2 gatherAt) : padding(margins), alignment(gatherAt) {}

    void OnEnable() override { Schedule(true); }
    void OnDisable() override { Schedule(false); }

    /// The size inside the padding.
    Vec2 Room() const;
    /// Sizes the node around content of this size, as far as `fit` says.
    void FitAround(Vec2 content);
    /// How far from the top left something starts when it leaves this much room unused.
    Vec2 Indent(Vec2 spare) const { return spare * Vec2(alignment.x, 1 - alignment.y); }
    /// `corner` counts right and down from the top left of the room.
    void Put(Node& child, Vec2 corner, Vec2 size) const;

private:
    struct Inputs {
        std::vector<Item> items;
        Options options;
        Insets padding;
        Vec2 alignment{0};
        Vec2 size{0};
        Fit fit = Fit::None;
        bool operator==(const Inputs&) const = default;
    };

    virtual Options CurrentOptions() const = 0;
    virtual void Arrange(std::span<const Item> items) = 0;

    bool Refresh() final;
    void Gather(Inputs& inputs) const;

    Inputs _current;
    Inputs _arranged;
};

/// What `Row` and `Column` share.
class LineLayout : public Layout {
public:
    float spacing;
    /// Children fill the line's breadth: a row's height, a column's width.
    bool stretch = false;

protected:
    LineLayout(int axis, float gap, Insets margins, Vec2 gatherAt)
        : Layout(margins, gatherAt), spacing(gap), _axis(axis) {}

private:
    Options CurrentOptions() const final { return {.spacing = Vec2(spacing), .mode = stretch}; }
    void Arrange(std::span<const Item> items) final;

    int _axis;
};

/// Left to right.
class Row final : public LineLayout {
public:
    explicit Row(float gap = 0, Insets margins = {}, Vec2 gatherAt = Anchor::Center)
        : LineLayout(0, gap, margins, gatherAt) {}
};

/// Top to bottom.
class Column final : public LineLayout {
public:
    explicit Column(float gap = 0, Insets margins = {}, Vec2 gatherAt = Anchor::Top)
        : LineLayout(1, gap, margins, gatherAt) {}
};

/// Equal cells, filled row by row.
class Grid final : public Layout {
public:
    explicit Grid(Vec2 cell, Vec2 gap = {0, 0}, int columnCount = 0)
        : Layout({}, Anchor::Top), cellSize(cell), spacing(gap), columns(columnCount) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0: as many as there is room for.
    int columns;

private:
    Options CurrentOptions() const override { return {spacing, cellSize, columns}; }
    void Arrange(std::span<const Item> items) override;
};

} // namespace engine

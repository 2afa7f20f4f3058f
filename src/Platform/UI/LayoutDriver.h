#pragma once

#include "Platform/Core/Math.h"

namespace engine {

class Node;

/// The axes along which a node takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

constexpr bool Fits(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

/// A component that sizes or places nodes. Every frame's layout phase refreshes the scheduled ones until all rest.
class LayoutDriver {
public:
    LayoutDriver() = default;
    LayoutDriver(const LayoutDriver&) = delete;
    LayoutDriver& operator=(const LayoutDriver&) = delete;

    /// Lays out the node and all below it at once, shown or not, for code that needs the sizes in this frame.
    static void RebuildNow(Node& root);

protected:
    virtual ~LayoutDriver() { Schedule(false); }

    void Schedule(bool scheduled);
    /// Leaves a size alone that differs only by rounding, so that layouts come to rest.
    static void Resize(Node& node, Vec2 size);

private:
    /// Brings the layout up to date; false when it already was.
    virtual bool Refresh() = 0;

    static bool RefreshScheduled();
    static bool RefreshTree(Node& node);

    bool _scheduled = false;
};

} // namespace engine

#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace engine {

class Painter;

/// Art and type are measured in canvas units; in the world this many make one unit.
inline constexpr float CanvasUnitsPerWorldUnit = 100;

/// Something that the camera sees while it runs. There is no depth test: a higher sorting order covers a lower one,
/// and within one order a later node of the tree covers an earlier one.
class WorldGraphic : public Component {
public:
    /// Otherwise it shows only to a camera on its node's -Z side, from where it reads unmirrored.
    bool twoSided = false;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    /// Draws it for a camera that stands at `viewer`.
    virtual void PaintInWorld(Painter& painter, const Node& viewer) = 0;

protected:
    /// Sets the painter to the node's XY plane in canvas units. False when the viewer sees nothing of it.
    bool BeginFlat(Painter& painter, const Node& viewer) const;

private:
    int _sortingOrder = 0;
    Color _tint = Color::White;
};

} // namespace engine

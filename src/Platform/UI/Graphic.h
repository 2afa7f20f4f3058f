#pragma once

#include "Platform/UI/CanvasElement.h"

namespace engine {

/// Something drawn in its node's rectangle, in a colour.
class Graphic : public CanvasElement {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    void Paint(Painter& painter, const CanvasState& state) final;
    bool Catches(Vec2 point) const final { return pointerTarget && Covers(point); }

    /// Off for decoration; on for panels and dimmers that shield what lies under them, whatever their own alpha.
    bool pointerTarget = false;

protected:
    explicit Graphic(Color tint) : _tint(tint) {}

    virtual void Draw(Painter& painter, Color color) = 0;

private:
    Color _tint;
};

} // namespace engine

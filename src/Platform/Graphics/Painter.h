#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/TextBlock.h"

namespace engine {

enum class Blend { Normal, Additive };

/// How much of a picture shows.
struct Fill {
    enum class Method { Horizontal, Vertical, Clockwise, CounterClockwise };

    /// From the left, from the bottom, or round from twelve o'clock.
    Method method = Method::Horizontal;
    float amount = 1;
};

/// What components draw with. Rectangles are in the space of the current transform; later calls cover earlier ones.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void SetTransform(const Mat4& localToWorld) = 0;

    /// Stretches the sprite over the rectangle, or only its middle when it is sliced. No sprite is a plain fill.
    virtual void Draw(const Sprite& sprite, const Rect& rect, Color tint, Fill fill = {},
                      Blend blend = Blend::Normal) = 0;
    /// Aligns the text in the box as its style says. Emoji keep their colours and take only the alpha.
    virtual void Draw(const TextBlock& text, const Rect& box, Color color) = 0;

    /// Interface only: until the matching pop, nothing is drawn outside this rectangle of the screen.
    virtual void PushClip(const Rect& screenRect) = 0;
    virtual void PopClip() = 0;

    /// Whether something drawn within `reach` of this point of the world, in any direction, could show: within the
    /// view and the clip. For what moves by itself, to know whether its motion can change the picture. A painter that
    /// cannot tell says yes.
    virtual bool CouldShow(Vec3 /*point*/, float /*reach*/) const { return true; }
};

} // namespace engine

#pragma once

#include "Game/Prelude.h"

namespace engine {
class CanvasGroup;
}

/// A tooltip that bounces open and shut. Opening and closing replace each other at once; both always animate.
class TooltipBase : public Component {
public:
    /// Covers the screen while the tooltip is open, to catch the tap that closes it.
    Ref<Node> bg;
    Ref<Node> container;
    Ref<CanvasGroup> texts;
    float animDuration = 0.2f;
    Sequence sequence;

    /// Replaces the running animation by an empty one.
    virtual void CheckSequence(bool withAnimation = true);
    virtual void OpenTooltip(bool withAnimation = true);
    virtual void CloseTooltip(bool withAnimation = true);
};

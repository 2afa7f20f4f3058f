#pragma once

#include "Game/Scenes/Theme/Kit.h"

/// The guide of the tutorials, in layers that lie exactly over each other: her body, and the faces, eyes and hands
/// that the tutorials switch.
struct GuideFigure {
    static constexpr Vec2 Size{360, 520};

    /// Fades the whole figure.
    Ref<CanvasGroup> group;
    Ref<Node> headSmile;
    Ref<Node> headLaugh;
    /// Closed eyes, one set under each head; they show only for a blink.
    Ref<Node> eyesSmile;
    Ref<Node> eyesLaugh;
    Ref<Node> waveHand;
    Ref<Node> hipHand;
};

/// Smiling and waving, until a tutorial changes her pose.
GuideFigure AddGuide(Node& parent, const ui::Spot& spot);

/// A speech bubble whose tail points down to the left, at the guide. Returns the bubble, whose content is left to the
/// caller.
Node& AddSpeechBubble(Node& parent, std::string name, const ui::Spot& spot);

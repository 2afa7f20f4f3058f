#pragma once

#include "Game/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

/// The curtain between two scenes: a shape that grows over the screen with the logo on it. No input reaches the scene
/// from the start of a covering to the end of the next uncovering.
class SceneLoader : public Component {
public:
    /// The shape's scale at which it covers the screen.
    static constexpr float CoveringScale = 7;

    Ref<CanvasGroup> shapeCanvasGroup;
    Ref<Node> shapeRectTransform;
    Ref<CanvasGroup> logoCanvasGroup;
    Ref<Node> logoRectTransform;
    /// A gleam on the logo and what drives it. They run while the curtain comes down.
    Ref<Component> logoUIEffect;
    Ref<Component> logoUIEffectTweener;
    /// The input blocker.
    Ref<Image> bgImage;
    float logoScale = 0.8f;

    /// Covers the screen.
    Sequence Exit();
    /// Uncovers the screen.
    Sequence Enter();
    /// Covered, at once.
    void ResetBeforeEnter();
    /// Nothing visible yet, but input blocked.
    void ResetBeforeExit();

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override { _destroyed = true; }
    void Pose(float shapeScale, float scaleOfLogo, float opacity);
    void EnableLogoEffect(bool enabled);

    static inline Ref<SceneLoader> _instance;

    Sequence _sequence;
    bool _destroyed = false;
};

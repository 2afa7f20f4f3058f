#pragma once

#include "Platform/UI/CanvasElement.h"

namespace engine {

/// Fades and locks its node with all below it. What is faded out is neither painted nor hit.
class CanvasGroup final : public CanvasElement {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(Clamp01(alpha)) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Modify(CanvasState& state) const override {
        state.opacity *= _alpha;
        state.interactable &= interactable;
        state.blocksPointer &= blocksPointer;
    }

    /// Off: the controls below still stop the pointer, but do nothing.
    bool interactable = true;
    /// Off: the pointer passes through everything below.
    bool blocksPointer = true;

private:
    float _alpha;
};

} // namespace engine

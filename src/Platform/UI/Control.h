#pragma once

#include "Platform/Core/Event.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/PointerTarget.h"

namespace engine {

/// Something that the player operates. Its whole rectangle takes the pointer; it needs no graphic for that.
class Control : public PointerTarget, public PressHandler {
public:
    /// Its own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Running and interactable, and no group above it is locked.
    bool IsOperable() const;

    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}

    Event<bool> onInteractableChanged;

private:
    bool _interactable = true;
};

} // namespace engine

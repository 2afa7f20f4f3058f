/*
 * Announces a control's own flag only when it changes, and joins that flag with the canvas state
 * above it.
 */
#include "Platform/UI/Control.h"

#include "Platform/UI/Canvas.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        onInteractableChanged(interactable);
    }
}

bool Control::IsOperable() const {
    return _interactable && IsRunning() && Canvas::StateOf(GetNode()).interactable;
}

} // namespace engine

/*
 * Raises its event on a pointer click, but drops the click while the control is inoperable.
 */
#pragma once

#include "Platform/UI/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (IsOperable()) {
            onClick();
        }
    }

    Event<> onClick;
};

} // namespace engine

/*
 * Keeps a switch's state and passes each change to its group and its listeners. Set is where the
 * state changes: when a toggle comes on, the group first switches the others off, then this one
 * raises its own events.
 */
#include "Platform/UI/Toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) {
        // Also clears out null entries; joining the same group twice leaves one entry.
        std::erase_if(_group->_toggles, [this](const Ref<Toggle>& member) { return !member || member == this; });
    }
    _group = group;
    if (group) {
        group->_toggles.emplace_back(this);
        if (_on) {
            group->SwitchOffAllBut(this, false);
        }
    }
}

void Toggle::SetCheckMark(Node& mark) {
    mark.SetActive(_on);
    onShownChanged.Add(mark, &Node::SetActive);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // A click cannot switch off the group's active toggle then, but SetIsOn(false) still does.
    const bool heldOnByGroup = _on && _group && !_group->allowSwitchOff;
    if (IsOperable() && !heldOnByGroup) {
        SetIsOn(!_on);
    }
}

void Toggle::Set(bool on, bool notify) {
    // Stored before anyone is told, so a handler that sets the same value again ends here.
    if (std::exchange(_on, on) == on) {
        return;
    }
    if (on && _group) {
        _group->SwitchOffAllBut(this, notify);
    }
    onShownChanged(_on);
    if (notify) {
        onValueChanged(_on);
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == _toggles.end() ? nullptr : on->Get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // A copy, because a handler may change the group.
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle && toggle != kept) {
            toggle->Set(false, notify);
        }
    }
}

} // namespace engine

#pragma once

#include <vector>

#include "Platform/UI/Control.h"

namespace engine {

class ToggleGroup;

/// A switch that a click flips.
class Toggle : public Control, public ClickHandler {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    bool IsOn() const { return _on; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    /// A toggle that joins while on switches the others off, without notifying.
    void SetGroup(ToggleGroup* group);

    /// A node that is active exactly while the toggle is on.
    void SetCheckMark(Node& mark);

    void OnPointerClick(const PointerEvent& event) override;

    /// In a group, the toggle that goes off reports before the one that comes on.
    Event<bool> onValueChanged;
    /// For the toggle's look: raised by every change, those without notification too.
    Event<bool> onShownChanged;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);

    bool _on;
    Ref<ToggleGroup> _group;
};

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

    /// Whether a click may switch off the toggle that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine

#pragma once

#include "Game/Prelude.h"

namespace engine {
class Button;
}

class Locale;

/// A lobby button that counts down to its bonus and unlocks when that is due.
class BonusButton : public Component {
public:
    /// Shown while the bonus can be claimed.
    Ref<Node> ready;
    Ref<Button> button;
    /// Shown for the rest of the time, with whole seconds.
    Ref<Locale> remLabel;

    virtual void Refresh() = 0;

protected:
    /// Seconds until the bonus is due.
    virtual int Remaining() const = 0;
    /// Returns whether it is due.
    bool ShowRemaining();

private:
    void OnStart() override { Refresh(); }
    /// Counts on frames and not on a tween, which a failed attempt to reach a table would stop for good.
    void OnFrame() override;

    int _shownSeconds = 0;
};

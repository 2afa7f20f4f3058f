/*
 * Writes a count into a label and keeps the node active while the count is above zero, so a
 * negative count hides it too.
 */
#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Label.h"

/// A count that hides its node at zero.
class UINotificationBadge final : public Component {
public:
    Ref<Label> countLabel;

    int Count() const { return _count; }
    void SetCount(int count) {
        _count = count;
        Setup();
    }

    void Setup() {
        GetNode().SetActive(_count > 0);
        if (_count > 0) {
            countLabel->SetString(std::to_string(_count));
        }
    }

private:
    int _count = 0;
};

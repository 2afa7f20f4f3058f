#pragma once

#include "Corvane/Model/Bonus.h"
#include "Game/Scripts/Util/Locale.h"

/// One step of the time bonus's ladder.
class DailyBonusItem final : public Component {
public:
    Ref<Locale> money;
    /// How it looks before it is due, once it is claimed, and while it is due.
    Ref<Node> dayOnContainer;
    Ref<Node> dayOffContainer;
    Ref<Node> dayCurrentContainer;

    /// `due` is whether the step at `activeIndex` can be claimed now; until then it looks like any step to come.
    void Refresh(const Bonus::Item& data, int index, int activeIndex, bool due = true) {
        const bool current = index == activeIndex && due;
        money->Set(data.Money);
        money->GetNode().SetActive(index >= activeIndex);
        dayOffContainer->SetActive(index < activeIndex);
        dayCurrentContainer->SetActive(current);
        dayOnContainer->SetActive(index >= activeIndex && !current);
    }
};

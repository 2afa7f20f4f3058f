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

    void Refresh(const Bonus::Item& data, int index, int activeIndex) {
        money->Set(data.Money);
        money->GetNode().SetActive(index >= activeIndex);
        dayOffContainer->SetActive(index < activeIndex);
        dayCurrentContainer->SetActive(index == activeIndex);
        dayOnContainer->SetActive(index > activeIndex);
    }
};

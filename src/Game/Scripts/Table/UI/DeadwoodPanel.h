#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Label.h"

/// The hand's deadwood, against the most that a knock allows.
class DeadwoodPanel : public Component {
public:
    Ref<Label> deadwoodLabel;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void Refresh(int deadwood) { GetNode().SetActive(deadwood > 0); }
    void UpdateLabel(int deadwood) { deadwoodLabel->SetString(fmt::format("{}/10", deadwood)); }
};

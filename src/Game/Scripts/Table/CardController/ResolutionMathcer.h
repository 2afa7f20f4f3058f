#pragma once

#include <memory>

#include "Game/Prelude.h"
#include "Game/Scripts/Table/CardController/HandSettingsSO.h"

/// Fits the table to the shape of the screen: scales its own node and sets the width of the hand.
class ResolutionMathcer : public Component {
public:
    /// Width over height of the screen that the table is laid out for.
    static constexpr float TargetRatio = 2.1641026f;

    std::shared_ptr<HandSettingsSO> handSettingsSo;
    float multiplier = 1;
    float maxGameWidth = 1;
    float minHandWidth = 0;
    float handWidthMultiplier = 1;
    Ref<Node> slotParent;

    // These two bounds depend on the screen: `Scale` writes them.
    float minGameWidth = 0;
    float maxHandWidth = 0;

    void Scale();

protected:
    void OnCreate() override { Scale(); }
};

#pragma once

#include <vector>

#include "Game/Scripts/Table/CardController/OpponentPile.h"

/// The picture of the opponent's hand: one back for each card that has reached the pile, spread around this node.
class OpponentFan : public Component {
public:
    Ref<OpponentPile> pile;
    /// Children of this node, from left to right.
    std::vector<Ref<Node>> backs;
    /// The backs hang from a point this far above the node, this many degrees apart.
    float radius = 1;
    float step = 0;
    TweenSettings spread;

    int Shown() const { return _shown; }

private:
    void OnLateFrame() override;
    void Show(int count);

    int _shown = 0;
};

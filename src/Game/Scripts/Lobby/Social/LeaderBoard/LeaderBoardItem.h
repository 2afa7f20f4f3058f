#pragma once

#include <vector>

#include "Corvane/Model/Player.h"
#include "Game/Prelude.h"

namespace engine {
class Label;
}

class Avatar;
class Locale;

/// One row of a ranking.
class LeaderBoardItem final : public Component {
public:
    Ref<Label> rank;
    /// These stand in for the first ranks' numbers.
    std::vector<Ref<Node>> medals;
    Ref<Avatar> avatar;
    Ref<Label> nick;
    Ref<Locale> moneyXpLabel;
    Ref<Node> moneyIcon;
    Ref<Node> xpIcon;
    /// Marks the signed-in player's row.
    Ref<Node> ownMark;

    /// Shows the player's chips, or the experience of one who is listed without any.
    void Refresh(const Player& player);
};

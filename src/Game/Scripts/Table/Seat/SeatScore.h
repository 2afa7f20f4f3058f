#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/WorldText.h"

/// A seat's score in the match, out of the score that wins it.
class SeatScore : public Component {
public:
    Ref<WorldText> scoreLabel;
    Ref<Node> scorePanel;
    /// Where a hand's points fly to.
    Ref<Node> deadWoodMergeTargetTransform;
    /// The label shows these from the next `UpdateScore`.
    int score = 0;
    int tableScore = 0;

    void Show() const { scorePanel->SetActive(true); }
    void Hide() const { scorePanel->SetActive(false); }
    /// With `force` at once; otherwise after the delay, with a pop of the panel.
    Sequence UpdateScore(bool force, float delay);

private:
    void WriteLabel() const;
};

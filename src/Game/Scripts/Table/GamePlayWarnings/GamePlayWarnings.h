#pragma once

#include "Game/Prelude.h"

/// The toast that says why a card would not move.
class GamePlayWarnings : public Component {
public:
    enum class TableWarning {
        None = -1,
        NotPickAbleCard,
        NotThrownAbleCard,
        NotYourTurn,
        CantPickFromDeck,
        AlreadyPickedCard,
        NeedToPickCardFirst,
    };

    static constexpr float WaitForCloseDuration = 2;

    /// By warning.
    std::vector<Ref<Node>> warningLabels;
    Ref<Node> container;
    // The container's anchored Y.
    TweenRange<float> showSettings;
    TweenRange<float> hideSettings;
    TweenSettings labelBounceSettings;

    /// Shows the warning for a while. One that is repeated bounces.
    void Refresh(TableWarning warning);
    void TestRefresh() { Refresh(TableWarning::AlreadyPickedCard); }

private:
    void OnFrame() override;
    void Slide(const TweenRange<float>& way);

    Tween _slide;
    TableWarning _selectedWarning = TableWarning::None;
    float _timer = 0;
    bool _timerOn = false;
};

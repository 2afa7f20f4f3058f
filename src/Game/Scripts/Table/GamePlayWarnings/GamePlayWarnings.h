#pragma once

#include "Game/Prelude.h"

class DragController;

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
        /// Not a refusal: the player's time ran out, and the server drew and discarded for them.
        TimeRanOutMoved,
        /// The same in the opening, where the server passes.
        TimeRanOutPassed,
        /// The same after the player's own draw: the server only discarded.
        TimeRanOutDiscarded,
    };

    static constexpr float WaitForCloseDuration = 2;
    /// What the server did in the player's place is read after the fact, maybe from across the room.
    static constexpr float TimeOutNoticeDuration = 4;

    /// By warning.
    std::vector<Ref<Node>> warningLabels;
    Ref<Node> container;
    // The container's anchored Y.
    TweenRange<float> showSettings;
    TweenRange<float> hideSettings;
    TweenSettings labelBounceSettings;
    /// Optional. The toast makes way for a card that the player picks up: it lies over the way to the discard pile.
    Ref<DragController> dragController;

    /// Shows the warning for a while. One that is repeated bounces.
    void Refresh(TableWarning warning);
    void TestRefresh() { Refresh(TableWarning::AlreadyPickedCard); }
    /// Sends the toast away at once: what it said no longer applies.
    void Hide();

private:
    void OnFrame() override;
    void Slide(const TweenRange<float>& way);

    Tween _slide;
    TableWarning _selectedWarning = TableWarning::None;
    float _duration = WaitForCloseDuration;
    float _timer = 0;
    bool _timerOn = false;
};

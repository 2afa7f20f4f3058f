#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

class StickerNGifts;

/// The show at the end of a hand: the knock-out, both hands laid open, the points and the jackpot.
class MeldingState : public GameStateBase {
public:
    /// Optional. Its gift tab is closed from the end of a hand until the next one.
    Ref<StickerNGifts> stickerNGifts;

    Task<> Enter() override;
    Task<> Exit() override;
    void OnFocus(float secondPassed) override { CatchUp(_sequence, secondPassed); }

private:
    Sequence BuildShow();
    void SetSeatsFollowCamera(bool follow) const;

    Sequence _sequence;
};

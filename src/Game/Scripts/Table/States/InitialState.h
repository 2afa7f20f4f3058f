#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"
#include "Game/Scripts/Table/TableData.h"

class StickerNGifts;

/// Follows every snapshot: clears the table and goes on to the state that the server is in.
class InitialState : public GameStateBase {
public:
    TableState gameState = TableState::None;
    /// A hand has just begun, so its deal is shown.
    bool showDealing = false;
    /// The end of a hand takes its gift tab away, and a snapshot may cut that end short.
    Ref<StickerNGifts> stickerNGifts;

    Task<> Enter() override;
    Task<> Exit() override;

private:
    Task<> Refresh(CancellationToken token);
    void ResumeHand();
};

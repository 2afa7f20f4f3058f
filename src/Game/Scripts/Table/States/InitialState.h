#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"
#include "Game/Scripts/Table/TableData.h"

/// Follows every snapshot: clears the table and goes on to the state that the server is in.
class InitialState : public GameStateBase {
public:
    TableState gameState = TableState::None;
    /// A hand has just begun, so its deal is shown.
    bool showDealing = false;

    Task<> Enter() override;
    Task<> Exit() override;

private:
    Task<> Refresh(CancellationToken token);
    void ResumeHand();
};

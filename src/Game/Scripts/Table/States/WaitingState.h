/*
 * Adds entry, exit and sit-down behaviour to the base state, with references to the notification
 * and the follow-on state.
 */
#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

class MissionProgressNotification;

/// The player sits alone.
class WaitingState : public GameStateBase {
public:
    Ref<MissionProgressNotification> missionProgressNotification;
    Ref<GameStateBase> startingState;

    Task<> Enter() override;
    Task<> Exit() override;
    void OnSitDown() override;
};

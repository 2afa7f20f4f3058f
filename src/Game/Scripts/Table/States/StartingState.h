#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

class MissionProgressNotification;

/// The countdown before a match. The snapshot of its first hand ends it.
class StartingState : public GameStateBase {
public:
    Ref<MissionProgressNotification> missionProgressNotification;

    Task<> Enter() override;
    Task<> Exit() override;
    void OnStandUp() override;
    void OnReady(bool isMe) override;
};

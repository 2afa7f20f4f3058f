#pragma once

#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Util/UI/UINotificationBadge.h"

/// Keeps a badge at the number of missions that wait to be claimed.
class MissionNotification final : public Component {
public:
    Ref<UINotificationBadge> missionBadge;

    void Set() { missionBadge->SetCount(Missions::CompletedMissions()); }

private:
    void OnEnable() override { Set(); }
};

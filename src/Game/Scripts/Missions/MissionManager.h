#pragma once

#include <string>

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Util/UI/RowPool.h"

class LobbyMeManager;
class MissionItem;
class MissionTableCoinAnimation;

/// The missions dialog, of the lobby and of the table.
class MissionManager final : public DialogBase {
public:
    Template<MissionItem> missionItemPrefab;
    Ref<Node> missionContentTransform;
    Ref<Node> loader;
    /// Shown in place of the rows when there is no mission.
    Ref<Node> emptyState;
    /// The lobby sets the first, the table the second.
    Ref<LobbyMeManager> lobbyMeManager;
    Ref<MissionTableCoinAnimation> missionTableCoinAnimation;

    /// For the tutorial, every row but the first is dimmed.
    void Refresh(bool tutorial);
    /// Coins fly from `claimPosition`, a point in the world, once the reward has arrived.
    Task<> Claim(std::string missionId, Vec3 claimPosition);

    /// The row at `index`, or a further one. Null when the dialog was given no row template.
    MissionItem* GetMissionItem(int index);
    void HideExcessMissionItems(int validCount);
    /// Acknowledges the balance too.
    void PlayMissionCoinAnimation(Vec3 claimPosition);

private:
    void OnOpen() override;
    void OnClose() override;

    RowPool<MissionItem> _missionItems;
};

/*
 * Fills one mission row from its model and passes a claim on to the manager. `Refresh` keeps the
 * manager and the mission's id as text, and `Claim` reads both, so a row must be refreshed before
 * it can be claimed.
 */
#include "Game/Scripts/Missions/MissionItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "Corvane/GameNetwork.h"
#include "Game/Scripts/Missions/MissionManager.h"
#include "Game/Scripts/Missions/MissionShare.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

void MissionItem::Refresh(MissionManager& missionManager, Missions::Mission& mission) {
    using Status = Missions::Status;
    _missionManager = missionManager;
    _missionId = std::to_string(mission.Id);
    if (mission.Id >= 0 && mission.Id < std::ssize(missionIconSprites)) {
        icon->sprite = missionIconSprites[static_cast<size_t>(mission.Id)];
    }
    // Comes before the widgets are set, because they read the status: a mission marked here shows
    // neither the claim button, the stamp nor the time left.
    if (mission.EndTimeMin() <= 0) {
        mission.Status = Status::Timeout;
        GameNetwork::SendPlayerEvent("UpdateEvent", _missionId);
    }

    title->SetString(mission.Title);
    description->SetString(mission.Description);
    remainingTimeLabel->SetValues({std::max(mission.EndTimeMin(), 0), std::max(mission.EndTimeHr(), 0)});
    moneyLabel->Set(mission.Reward);

    progressBarImage->sprite = progressBarSprites[mission.Status == Status::Complete ? 1 : 0];
    // With a maximum width of 200, a progress of 3 out of 12 gives 50.
    UIExtensions::SetSizeDelta(progressBar, progressBarMaxWidth * MissionShare(mission.Progress, mission.Total));
    progressText->SetString(fmt::format("{0}/{1}", mission.Progress, mission.Total));

    claimButton->GetNode().SetActive(mission.Status == Status::Complete);
    claimedOverlay->SetActive(mission.Status == Status::Claimed);
    progressBar->SetActive(mission.Status != Status::Claimed);
    if (progressTrack) {
        progressTrack->SetActive(mission.Status != Status::Claimed);
    }
    // The claim button and the stamp take its place; the time left no longer matters once the goal is reached.
    remainingTimeLabel->GetNode().SetActive(mission.Status == Status::InComplete);
}

// Changes the row at once, ahead of the server's answer; the manager's refresh after the claim
// redraws it from the model.
void MissionItem::Claim() {
    claimedOverlay->SetActive(true);
    claimButton->GetNode().SetActive(false);
    if (progressTrack) {
        progressTrack->SetActive(false);
    }
    _missionManager->Claim(_missionId, claimButton->GetNode().Position()).Forget();
}

/*
 * Turns the hand's status and the player's bonus data into a button state, and decides what a tap
 * does: claim, show the steps or show a notice. A claim sets the status, starts the coins and
 * tells the server at once, without waiting for the coins to land. While that sequence lives,
 * outside status changes are refused; its end returns the button to progress.
 */
#include "Game/Scripts/Table/PiggyBank/PiggyBank.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/CoinAnimation/PiggyCoinAnimation.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBankItem.h"
#include "Game/Scripts/Table/PiggyBank/PiggyButton.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

void SetActiveIfNot(Node& node, bool active) {
    if (node.ActiveSelf() != active) {
        node.SetActive(active);
    }
}

} // namespace

void PiggyBank::SetPiggyButtonStatus(int status) {
    if (status == _status || IsClaiming()) {
        return;
    }
    _status = status;
    RefreshButton();
}

void PiggyBank::RefreshButton() const {
    // At most one of the four states passed on is true. In progress with a claimable bonus gives
    // the claim state alone; while claiming, the first three are false.
    const bool claimable = _status == InProgress && Me::Player.IsClaimablePlayCountBonus;
    piggyButton->Refresh(claimable, _status == InProgress && !claimable, _status == Idle,
                         Me::Player.PlayCountBonusCounter, Me::Player.PlayCountBonusGoal, _status == Claiming);
}

void PiggyBank::PiggyButtonShow() {
    SetActiveIfNot(piggyButton->GetNode(), true);
}

void PiggyBank::PiggyButtonHide() {
    // The panels inside keep their own state, which `OpenContent` sets afresh next time.
    SetActiveIfNot(*contentParent, false);
    SetActiveIfNot(piggyButton->GetNode(), false);
}

void PiggyBank::OnPiggyButtonClicked() {
    // Once `Claim` has changed the status, another tap falls through to the notice, so the claim
    // is not sent twice.
    if (_status == InProgress && Me::Player.IsClaimablePlayCountBonus) {
        Claim();
    } else if (_status == InProgress) {
        // The rows are filled before the panel opens, so it does not appear with old numbers.
        ContentRefresh();
        OpenContent(true);
    } else {
        OpenContent(false);
    }
}

void PiggyBank::Claim() {
    AnalyticEvents::Source(AnalyticEvents::ItemType::GameItem, AnalyticEvents::ItemId::Piggy,
                           static_cast<double>(Me::Player.PlayCountBonusReward));
    // Set directly, before the button is redrawn, so that it shows the claiming state from the
    // first coin on.
    _status = Claiming;
    RefreshButton();
    _claimSequence = Sequence::Create(this)
                         .Chain(piggyCoinAnimation->Play([this] { piggyButton->ClaimingButtonAnimation(); }))
                         .OnComplete([this] {
                             // The flight no longer counts as running here, so the change goes through.
                             _claimSequence = {};
                             SetPiggyButtonStatus(InProgress);
                         });
    GameNetwork::SendPlayerEvent("BonusClaim", std::string(Me::PlayCountBonusId), "");
}

void PiggyBank::OpenContent(bool isProgress) {
    contentParent->SetActive(true);
    piggyItemContent->SetActive(isProgress);
    keepPlayingObject->SetActive(!isProgress);
    // The two labels may be left unset; the notice then keeps the words it has.
    if (!isProgress && noticeTitle && noticeText) {
        // Between hands the player is seated already; a full piggy is collected in the next hand. Tapped again while
        // its chips fly, it is being collected already.
        const bool full = _status == Idle && Me::Player.IsClaimablePlayCountBonus;
        noticeTitle->SetReference(full ? "full" : "keepPlaying");
        noticeText->SetReference(full ? "fullNote" : "keepPlayingNote");
    }
}

void PiggyBank::CloseContent() {
    contentParent->SetActive(false);
    keepPlayingObject->SetActive(false);
    piggyItemContent->SetActive(false);
}

void PiggyBank::ContentRefresh() {
    const auto& bonus = Me::Player.PlayCountBonus;
    // Without bonus data the rows stay as they were.
    if (!bonus) {
        return;
    }
    // The loop runs over the rows: with five rows and three steps, the last two are hidden, and
    // steps beyond the rows are not shown.
    for (size_t i = 0; i < piggyBankItemList.size(); ++i) {
        PiggyBankItem& row = *piggyBankItemList[i];
        const bool hasStep = i < bonus->items.size();
        row.GetNode().SetActive(hasStep);
        if (hasStep) {
            row.Refresh(bonus->items[i], Me::Player.PlayCountBonusCounter);
        }
    }
}

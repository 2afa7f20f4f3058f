/*
 * Turns the calls of the game states into calls on the table's widgets, nearly all of them one to
 * one. `Refresh` hands the public facts to the info panel and the table top, so they have to be
 * set before it is called. Apart from those facts the state lives in the widgets, and the calls
 * that switch something off often pass a special value, such as `GameButtons::None`.
 */
#include "Game/Scripts/Table/UI/UILayer.h"

#include "Game/Scripts/Table/Menu/TableMenu.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBank.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/DeadwoodPanel.h"
#include "Game/Scripts/Table/UI/GameActionButton.h"
#include "Game/Scripts/Table/UI/GameButtons.h"
#include "Game/Scripts/Table/UI/GameOver.h"
#include "Game/Scripts/Table/UI/StatusLabelPanel.h"
#include "Game/Scripts/Table/UI/TableInfoPanel.h"
#include "Game/Scripts/Table/UI/TableTop.h"
#include "Game/Scripts/Util/PassStartAnimation.h"

namespace {

constexpr float BannerDuration = 2;

} // namespace

void UILayer::Refresh() {
    // This fills the panel without showing it, which takes `InfoOn`. The table top below does show
    // itself.
    tableInfoPanel->Refresh(tableBet, tableScore, jackpot, straight, joker, rush, lobbyId, isPrivate);
    tableTop->Refresh(straight, joker, rush);
    deadwoodPanel->Hide();
}

void UILayer::YouStartAnimation() {
    FlashBanner(*youStartAnimation);
    if (passStartLabel) {
        passStartLabel->Play();
    }
}

void UILayer::FlashBanner(Node& banner) {
    banner.SetActive(true);
    // The callback keeps a reference to the banner alone, as a static method has no layer to
    // capture.
    Tween::Delay(banner, BannerDuration, [&banner] { banner.SetActive(false); });
}

void UILayer::OnUpdateDeckCount(int deckCount, Vec3 localPosition) {
    // The label and the node that carries it are checked apart, so either can be absent from a
    // scene.
    if (deckCountLabel) {
        deckCountLabel->SetLiteral(std::to_string(deckCount));
    }
    if (deckCountLabelTransform) {
        deckCountLabelTransform->SetLocalPosition(localPosition);
    }
}

bool UILayer::SafeToLeave() const {
    // The menu holds the only copy of this flag; `SetSafeToLeave` writes the same one.
    return tableMenu->safeToLeave;
}

void UILayer::InfoOn() {
    tableInfoPanel->Show();
}

void UILayer::InfoOff() {
    tableInfoPanel->Hide();
}

void UILayer::SmokeOn() {
    tableInfoPanel->SmokeOn();
}

void UILayer::SmokeOff() {
    tableInfoPanel->SmokeOff();
}

void UILayer::ExtraInfoOn() {
    tableInfoPanel->ExtraInfoOn();
}

void UILayer::ExtraInfoOff() {
    tableInfoPanel->ExtraInfoOff();
}

void UILayer::SetStatusLabel(int index, float rem) {
    // `rem` matters for a countdown only; the other indices ignore it.
    statusLabelPanel->Refresh(index, rem);
}

void UILayer::TableTopOn() {
    tableTop->Show();
}

void UILayer::TableTopOff() {
    tableTop->Hide();
}

void UILayer::StartButtonsOn(int index) {
    gameButtons->RefreshStartingButton(index);
}

void UILayer::StartButtonsOff() {
    // Switches off the starting buttons and the node that holds them, which leaves sort and chat
    // as they are.
    gameButtons->RefreshStartingButton(GameButtons::None);
}

void UILayer::SortButtonOn() {
    gameButtons->ShowSortButton();
}

void UILayer::SortButtonOff() {
    gameButtons->HideSortButton();
}

void UILayer::ChatButtonOn() {
    gameButtons->ShowChatButton();
}

void UILayer::ChatButtonOff() {
    gameButtons->HideChatButton();
}

void UILayer::PiggyOn() {
    piggyBank->PiggyButtonShow();
}

void UILayer::PiggyOff() {
    piggyBank->PiggyButtonHide();
}

void UILayer::PiggyButtonIdle() {
    piggyBank->SetPiggyButtonStatus(PiggyBank::Idle);
}

void UILayer::PiggyButtonProgress() {
    piggyBank->SetPiggyButtonStatus(PiggyBank::InProgress);
}

void UILayer::ActionButtonOn(int deadwood) {
    // The deadwood serves as the knock value: 0 offers gin and 7 a knock, while 12 hides the
    // button with no call to `ActionButtonOff`.
    gameActionButton->Refresh(deadwood);
}

void UILayer::ActionButtonOff() {
    gameActionButton->Refresh(GameActionButton::HiddenValue);
}

void UILayer::DeadwoodPanelOn() {
    deadwoodPanel->Show();
}

void UILayer::DeadwoodPanelOff() {
    deadwoodPanel->Hide();
}

void UILayer::UpdateDeadWoodLabel(int deadWoodValue) {
    deadwoodPanel->UpdateLabel(deadWoodValue);
}

void UILayer::DeckCountLabelOn() {
    deckCountLabel->GetNode().SetActive(true);
}

void UILayer::DeckCountLabelOff() {
    deckCountLabel->GetNode().SetActive(false);
}

void UILayer::GameOverOn(bool amIWinner) {
    // While the panel is open a second call changes nothing, so the first result stands until
    // `GameOverOff`.
    gameOver->OpenGameOver(amIWinner);
}

void UILayer::GameOverOff() {
    gameOver->CloseGameOver();
}

void UILayer::SetSafeToLeave(bool isSafe) {
    tableMenu->safeToLeave = isSafe;
}

void UILayer::ExitToLobby() {
    // `SafeToLeave` is not asked here; that is up to the caller.
    TableManager::GotoExitState();
}

/*
 * Shows the player's own referral code, ready to copy or share, and redeems the code of somebody
 * else. Opening the page selects its refer tab and tells the social bar which of its tabs is on
 * show; closing it hides the bar again. A typed code is normalised in OnRedeemSubmit and sent by
 * Submit, which makes the referrer a friend on success and then shows one of two panels. Refusals
 * end in ShowError, whether they come from the server or from the remote configuration.
 */
#include "Game/Scripts/Lobby/Social/Referral/ReferralManager.h"

#include <algorithm>
#include <cctype>

#include "Corvane/Api.h"
#include "Corvane/Corvane.h"
#include "Corvane/GameNetworkController.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/OrFailed.h"
#include "Corvane/SocialNetwork.h"
#include "Game/Scripts/Lobby/Social/SocialManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/CopyFeedback.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Services/Outreach.h"
#include "Platform/Services/Services.h"
#include "Platform/Text/Localization.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr float ErrorHold = 1.2f;
constexpr float SuccessHold = 3;
constexpr const char* NotAvailableCode = "0";

// Sends the acceptance to the server and adds a local record built from the redeem result, without
// waiting for a reply in between. It touches nothing of the dialog, so it works after the lobby
// has gone.
void Befriend(const RedeemResult& referrer) {
    GameNetworkController::ConnectingPlayers(SocialNetwork::OpAcceptFriendRequest, referrer.PlayerId);
    auto player = std::make_shared<Friends::Friend>();
    player->Id = referrer.PlayerId;
    player->Nick = referrer.Nick;
    player->AvatarId = referrer.AvatarId;
    player->SetRelation(Relation::Friend);
    Friends::AddFriend(std::move(player));
}

// Takes the strings by value because the caller passes temporaries and does not wait: the
// coroutine has to own them while the share is pending.
Task<> Share(std::string subject, std::string text) {
    const ShareResult result = co_await Services::Sharing().Share(std::move(subject), std::move(text));
    Log::Info("Invitation shared: {}, target: {}", result.shared, result.target);
}

} // namespace

void ReferralManager::OnStart() {
    ShowOwnCode();
}

void ReferralManager::OnOpen() {
    ShowOwnCode();
    container->SetActive(true);
    // The toggle is set silently and the tab is changed by the call below, so the contents don't
    // depend on the toggle's own event.
    tabToggles.at(Refer)->SetIsOnWithoutNotify(true);
    ChangeTab(Refer);
    socialManager->ChangeTab(SocialManager::ReferralTab);
    HideScene();
}

void ReferralManager::OnClose() {
    container->SetActive(false);
    ShowScene();
    socialManager->Hide();
}

void ReferralManager::ShowOwnCode() {
    playerReferralCode->SetString(Me::Player.ReferralCode);
    for (const auto& label : rewardLabels) {
        label->Set(Me::Player.ReferralBonus);
    }
}

void ReferralManager::ChangeTab(int tab) {
    // Stores the new tab and compares the old one in a single step. The field starts at -1, so the
    // first opening lays the page out; reopening on the refer tab finds 0 against 0 and changes
    // nothing.
    if (std::exchange(_currentTab, tab) == tab) {
        return;
    }
    const bool refers = tab == Refer;
    tabContents[Refer]->SetActive(refers);
    tabContents[Redeem]->SetActive(!refers);
    tabLabelRefer->SetTint(tabLabelColors[refers ? 0 : 1]);
    tabLabelRedeem->SetTint(tabLabelColors[refers ? 1 : 0]);
}

void ReferralManager::TapToCopy() {
    tapToCopy->Copy(Me::Player.ReferralCode);
}

void ReferralManager::ShareRedeemCode() {
    const Text invitation =
        Text("Referral.shareText").WithValues({Me::Player.ReferralCode, Corvane::Configuration().invitationLink});
    Share(Text("Referral.shareSubject").Format(), invitation.Format()).Forget();
}

void ReferralManager::OnRedeemSubmit() {
    if (!RemoteManager::RemoteConfig.ReferralAvailable()) {
        // No request is sent while referrals are switched off. The code "0" selects the entry
        // "RedeemError-0".
        ShowError(NotAvailableCode);
        return;
    }
    std::string code(Trimmed(inputField->String()));
    // Codes are sent in upper case, so " ab12 " goes out as "AB12". The letter is taken as
    // unsigned char because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (code.empty()) {
        // A press with nothing typed is answered too.
        successPanel->Hide();
        errorPanel->Play(Text("Referral.noCode"), ErrorHold);
        return;
    }
    Submit(this, std::move(code)).Forget();
}

Task<> ReferralManager::Submit(Ref<ReferralManager> dialog, std::string code) {
    dialog->loader->SetActive(true);
    const RedeemResult result = co_await OrFailed(Api::SubmitRedeem(code));
    if (result.Success) {
        // Comes before the check of the dialog, because the friendship must not depend on the page
        // still being there.
        Befriend(result);
    }
    // The lobby may have been unloaded during the wait, and everything below uses the dialog's
    // nodes.
    if (!dialog) {
        co_return;
    }
    dialog->loader->SetActive(false);
    if (result.Success) {
        dialog->errorPanel->Hide();
        dialog->successPanel->Play(Text("Referral.redeemed").With(result.Nick), SuccessHold);
    } else {
        dialog->ShowError(result.ErrorCode);
    }
}

void ReferralManager::ShowError(const std::string& errorCode) {
    // An empty code gives "RedeemError-", which is also the entry that an unknown code falls back
    // to.
    const std::string entry = "RedeemError-" + errorCode;
    // A newer server may know codes that this client has no words for.
    const bool known = Localization::Find("Referral", entry);
    successPanel->Hide();
    errorPanel->Play(Text("Referral", known ? entry : "RedeemError-"), ErrorHold);
}

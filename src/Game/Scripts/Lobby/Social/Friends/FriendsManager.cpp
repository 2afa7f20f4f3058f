/*
 * Lists friends or recent opponents in one set of rows that both tabs share. Opening, changing the
 * tab and updates all lead to Refresh, which waits a moment behind the loader unless it is an
 * update, and then has ShowList draw whichever tab is current. Opening may also start the Facebook
 * merge, which does not hold up the list: it sends a request for the friend list when it is done.
 */
#include "Game/Scripts/Lobby/Social/Friends/FriendsManager.h"

#include "Corvane/Api.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/LastPlayed.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/SocialNetwork.h"
#include "Game/Scripts/Lobby/LobbyButtons/FriendsButton.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendItem.h"
#include "Game/Scripts/Lobby/Social/SocialManager.h"
#include "Platform/Services/Services.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr double LoadDelay = 0.2;

Task<> MergeFacebookFriends() {
    const GraphResult result = co_await Services::Social().Get("/me/friends");
    if (!result.error.empty()) {
        Log::Error("Error getting friends: {}", result.error);
        co_return;
    }
    try {
        co_await Api::MergeFacebookFriends(result.body);
        // Reached only when the merge returns without throwing; a JsonError skips the request.
        SocialNetwork::SendFriendListRequest();
    } catch (const JsonError& error) {
        Log::Warning("The answer to the merge of friends is unreadable: {}", error.what());
    }
}

} // namespace

void FriendsManager::GetFacebookFriends() {
    if (SettingsManager::LastLoginType() == LoginType::Facebook && _lastMergedPlayerId != Me::Player.Id) {
        // Marked before the merge starts, so that reopening the dialog meanwhile does not start a
        // second one.
        _lastMergedPlayerId = Me::Player.Id;
        MergeFacebookFriends().Forget();
    }
}

void FriendsManager::OnOpen() {
    container->SetActive(true);
    HideList();
    // Set before the toggle, so that a ChangeTab it may trigger returns early instead of
    // refreshing twice.
    _currentTab = FriendsTab;
    tabToggles.at(FriendsTab)->SetIsOn(true);
    socialManager->ChangeTab(SocialManager::FriendsTab);
    HideScene();
    if (lobbyButton) {
        lobbyButton->MarkSeen();
    }
    GetFacebookFriends();
    Refresh(false).Forget();
}

void FriendsManager::OnClose() {
    _cts.Cancel();
    container->SetActive(false);
    ShowScene();
    socialManager->Hide();
}

void FriendsManager::ChangeTab(int tab) {
    if (tab == _currentTab) {
        return;
    }
    _currentTab = tab;
    HideList();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().buttonClick);
    Refresh(false).Forget();
}

void FriendsManager::OnUpdate() {
    Refresh(true).Forget();
}

void FriendsManager::PlayNow() {
    LobbyManager::GotoExitState([] { GameNetwork::SendPlayNow(Dynamic{}); });
}

void FriendsManager::Challenge(int playerId) {
    onChallenge(playerId);
}

Task<> FriendsManager::Refresh(bool isUpdate) {
    if (!IsOpen) {
        co_return;
    }
    if (!isUpdate) {
        loader->SetActive(true);
        // Renewing cancels the wait of an earlier call: with tabs tapped at 0 and 0.1 seconds,
        // only the second tap draws, at 0.3.
        co_await Delay(LoadDelay, _cts.Renew());
    }
    ShowList();
}

void FriendsManager::HideList() {
    contentTransform->SetActive(false);
    contentTransform->SetAnchoredPosition({0, 0});
    noFriendContainer->SetActive(false);
    noLastPlayedContainer->SetActive(false);
}

void FriendsManager::ShowList() {
    const bool showsFriends = _currentTab == FriendsTab;
    const Friends::FriendList players = showsFriends ? Friends::List() : LastPlayed::List();
    loader->SetActive(false);
    contentTransform->SetActive(true);
    noFriendContainer->SetActive(players.empty() && showsFriends);
    noLastPlayedContainer->SetActive(players.empty() && !showsFriends);

    // Rows are reused in place: going from three players to five adds two rows, going from five to
    // two destroys the last three.
    for (size_t i = 0; i < players.size(); ++i) {
        if (i == _items.size()) {
            _items.emplace_back(Instantiate(itemPrefab, *contentTransform));
        }
        _items[i]->isLastPlayedItem = !showsFriends;
        _items[i]->Setup(players[i], *this);
    }
    for (; _items.size() > players.size(); _items.pop_back()) {
        _items.back()->GetNode().Destroy();
    }
}

/*
 * Keeps the invite list up to date and slides its dialog in and out. A polling loop asks the
 * server for people, and each answer replaces the stored list and redraws the cells, as do opening
 * the dialog and changing tab. Invitations are remembered with their time, so a cell that is
 * redrawn keeps its tick until the threshold has passed.
 */
#include "Game/Scripts/Table/TableInvite/TableInviteManager.h"

#include "Corvane/GameNetwork.h"
#include "Game/Scripts/Table/TableInvite/TableInviteItem.h"

namespace {

constexpr float SlideDuration = 0.15f;

bool IsOlderThan(Time::WallTime invited, double seconds) {
    return std::chrono::duration<double>(Time::Wall() - invited).count() > seconds;
}

} // namespace

void TableInviteManager::OnCreate() {
    DialogBase::OnCreate();
    PollAvailablePlayers().Forget();
}

// Starts with the dialog's creation and does not depend on its being open, so a list may already
// be there at the first opening.
Task<> TableInviteManager::PollAvailablePlayers() {
    for (;;) {
        SendGetAvailablePlayers();
        co_await Delay(CheckAvailablePlayersInterval);
    }
}

void TableInviteManager::SendGetAvailablePlayers() const {
    GameNetwork::SendGetAvailablePlayers();
}

void TableInviteManager::OnInvitablePlayersReceived(Friends::FriendList players) {
    // Null entries must go, because Refresh dereferences each person it draws.
    std::erase(players, nullptr);
    _invitablePlayers = std::move(players);
    Refresh();
}

void TableInviteManager::OnOpen() {
    container->SetActive(true);
    Refresh();
    scrollRect->SetVerticalNormalizedPosition(1);
    Slide(OpenX, Ease::OutSine, {});
}

void TableInviteManager::OnClose() {
    // The container is hidden only when the slide ends; hiding it at once would make the movement
    // invisible.
    Slide(ClosedX, Ease::InSine, [this] { container->SetActive(false); });
}

void TableInviteManager::Slide(float x, Easing ease, std::function<void()> then) {
    // A slide that is still under way, a close above all, gives way to the new one.
    _slide.Stop();
    _slide = Sequence::Create(this).Chain(Tween::AnchoredPositionX(dialogRectTransform, x, {SlideDuration, ease}));
    if (then) {
        _slide.OnComplete(std::move(then));
    }
}

void TableInviteManager::ChangeTab(bool showFriends) {
    if (showFriends != _showFriends) {
        _showFriends = showFriends;
        Refresh();
    }
}

bool TableInviteManager::IsInvitable(int playerId) const {
    const auto entry = _invitedPlayersCache.find(playerId);
    // Someone never invited is invitable; someone invited becomes so again once more than the
    // threshold has passed.
    return entry == _invitedPlayersCache.end() || IsOlderThan(entry->second, ReInviteThreshold);
}

void TableInviteManager::InvitePlayer(int playerId) {
    GameNetwork::SendTableInvite(playerId);
    _invitedPlayersCache[playerId] = Time::Wall();
}

void TableInviteManager::ForgetOldInvitations() {
    // Uses the same threshold as IsInvitable, so dropping an entry changes no answer and only
    // keeps the cache small.
    std::erase_if(_invitedPlayersCache, [](const auto& entry) { return IsOlderThan(entry.second, ReInviteThreshold); });
}

void TableInviteManager::Refresh() {
    ForgetOldInvitations();
    const Friends::FriendList source = _showFriends ? Friends::FriendsOnLobby() : _invitablePlayers;
    noPlayer->SetActive(source.empty());
    for (size_t i = 0; i < source.size(); ++i) {
        // The index rises by one at a time, so at most one new cell is needed per step.
        if (i == tableInviteItems.size()) {
            tableInviteItems.emplace_back(Instantiate(tableInviteItem, *contentTransform));
        }
        tableInviteItems[i]->Refresh(*source[i], *this);
    }
    // Surplus cells are destroyed, not hidden: with 5 cells and 3 people, the last two go. The
    // node is destroyed before its reference is dropped.
    while (tableInviteItems.size() > source.size()) {
        tableInviteItems.back()->GetNode().Destroy();
        tableInviteItems.pop_back();
    }
}

/*
 * Shows one player's profile and sends changes to friendships and to the own name and avatar.
 * `Show` sets the id, opens the card and starts `Load`; the picker's list uses the same
 * cancellation source as that load. A change to the own player goes out through `RequestChange`,
 * which starts a timed wait, and `OnSuccess`, `OnErrorMonthlyLimit` and `OnRefused` take the
 * server's answers. Closing the card cancels both the loading and the wait.
 */
#include "Game/Scripts/Profile/ProfileCard.h"

#include "Corvane/Api.h"
#include "Corvane/GameNetworkController.h"
#include "Corvane/Model/Me.h"
#include "Corvane/OrFailed.h"
#include "Corvane/SocialNetwork.h"
#include "Corvane/Util/Utf8.h"
#include "Game/Scripts/Lobby/Settings/FacebookLink.h"
#include "Game/Scripts/Profile/ProfileAvatarItem.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/CopyFeedback.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Game/Scripts/Util/UI/FlagImage.h"
#include "Game/Scripts/Util/UI/SnapshotPanel.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextInput.h"

namespace {

/// The backdrop gets a head start.
constexpr float OpenDelay = 0.15f;
const TweenSettings FadeIn{.duration = 0.1f, .delay = OpenDelay};
const TweenSettings FadeOut{0.1f};
const TweenSettings SlideIn{0.3f, Ease::OutBack, OpenDelay};
const TweenSettings SlideOut{0.2f, Ease::OutBack};
constexpr double ResponseTimeout = 2;
constexpr float ErrorHold = 1.2f;

// A code point above 0xFFFF takes two units in UTF-16, so three plain letters and one emoji count
// as 5. The loop relies on `TakeFirst` to shorten the text at each step.
int Utf16Length(std::string_view text) {
    constexpr char32_t LastSingleUnit = 0xFFFF;
    int units = 0;
    while (!text.empty()) {
        units += Utf8::TakeFirst(text) > LastSingleUnit ? 2 : 1;
    }
    return units;
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const auto& node : nodes) {
        node->SetActive(active);
    }
}

} // namespace

void ProfileCard::OnCreate() {
    DialogBase::OnCreate();
    _instance = this;
    Avatar::ProfileRequested.Add(this, Show);
}

void ProfileCard::Show(int id) {
    if (!_instance) {
        Log::Warning("This scene has no profile card.");
        return;
    }
    // Set before the calls below, since `Load` requests `_id` and compares the answer with it.
    _instance->_id = id == 0 ? Me::Player.Id : id;
    _instance->Open();
    _instance->Load().Forget();
}

void ProfileCard::OnOpen() {
    // A card that is still fading out must not end up in its own backdrop.
    container->SetActive(false);
    // The background is hidden only when the panel calls back, and the flag records that for
    // `OnClose`.
    backgroundSnapshotPanel->Show([this] {
        _backgroundHidden = true;
        HideBackground();
    });
    profileLoadingError->SetActive(false);
    errorPanel->Hide();
    SetPickerShown(false);
    content->SetActive(false);
    loader->SetActive(true);
    container->SetActive(true);

    dialogCanvasGroup->SetAlpha(0);
    // The closing sequence may still be running, and it drives the same alpha and position.
    _slide.Stop();
    _slide = Sequence::Create(this)
                 .Group(Tween::Alpha(dialogCanvasGroup, 1, FadeIn))
                 .Group(Tween::AnchoredPositionY(dialogRectTransform, OpenY, SlideIn));
}

void ProfileCard::OnClose() {
    CancelApi();
    CancelResponse();
    // A card closed before the panel called back never hid the background, so there is nothing to
    // show again. The exchange also resets the flag for the next opening.
    if (std::exchange(_backgroundHidden, false)) {
        ShowBackground();
    }
    _slide.Stop();
    _slide = Sequence::Create(this)
                 .Group(Tween::Alpha(dialogCanvasGroup, 0, FadeOut))
                 .Group(Tween::AnchoredPositionY(dialogRectTransform, ClosedY, SlideOut));
    // The container stays active until the panel has hidden itself, which leaves the frame visible
    // while it fades and slides out.
    backgroundSnapshotPanel->Hide([this] { container->SetActive(false); });
}

Task<> ProfileCard::Load() {
    const CancellationToken token = _apiCts.Renew();
    const Profile profile = co_await OrFailed(Api::GetProfile(_id));
    // The token was taken before the request; a load cancelled in the meantime stops here, before
    // it touches the widgets.
    co_await EndOfFrame(token);

    // Only an answer with the requested id counts. Otherwise the content stays hidden and the
    // loading error shows.
    const bool loaded = profile.Id == _id;
    if (loaded) {
        SetupProfile(profile);
        RefreshButtons(profile.Relation());
    }
    loader->SetActive(false);
    content->SetActive(loaded);
    profileLoadingError->SetActive(!loaded);
}

void ProfileCard::SetupProfile(const Profile& profile) {
    ShowStats({profile.Money(), profile.WinCount, profile.LostCount, profile.HighestWin, profile.HighestJackPot,
               profile.UnderCutCount, profile.JackPotCount});
    idLocaleText->Set(profile.Id);
    levelLocaleText->Set(profile.Level());
    skillRatioLocaleText->Set(profile.SkillRatio());
    skillGinCountLocaleText->Set(profile.GinCount);
    skillKnockCountLocaleText->Set(profile.KnockCount);
    // No style shows before the first hand that the player has ended.
    const bool known = profile.GinCount > 0 || profile.KnockCount > 0;
    // A tie counts as ginner, so 4 and 4 shows those objects. At 0 and 0 this is true as well,
    // which is why `known` is tested with it.
    const bool ginner = profile.GinCount >= profile.KnockCount;
    SetAllActive(skillGinnerObjects, known && ginner);
    SetAllActive(skillKnockerObjects, known && !ginner);
    SetAllActive(skillUnknownObjects, !known);
    skillRatioLocaleText->GetNode().SetActive(known);
    avatar->SetId(profile.AvatarId());
    nickInputText->SetString(profile.Nick());
    flagImage->SetCountry(profile.Country);
    facebookButton->SetActive(!FacebookLink::IsLinked() && FacebookLink::IsPossibleHere());
}

void ProfileCard::ShowStats(const std::vector<Value>& values) {
    for (const auto& label : statsValuesLocaleText) {
        label->SetValues(values);
    }
}

bool ProfileCard::ShowsOwnProfile() const {
    return IsOpen && _id == Me::Player.Id;
}

// Friendship.

void ProfileCard::RefreshButtons(Relation relation) {
    // The tests exclude one another, so at most one of these five is visible, and a relation
    // without a control of its own hides them all.
    profileCustomizationPanel->SetActive(relation == Relation::Me);
    requestSentPanel->SetActive(relation == Relation::RequestSent);
    removeFriendButton->SetActive(relation == Relation::Friend);
    respondToRequestButtons->SetActive(relation == Relation::RespondToRequest);
    addFriendButton->SetActive(relation == Relation::None);
}

void ProfileCard::OnUpdateFriend(const Friends::Friend& player) {
    // Updates can concern a player other than the one on the card; those must not change its
    // buttons.
    if (player.Id == _id) {
        RefreshButtons(player.Relation());
    }
}

void ProfileCard::FriendRequestSend() {
    SetFriendship(SocialNetwork::OpSendFriendRequest);
}

void ProfileCard::FriendRequestAccept() {
    SetFriendship(SocialNetwork::OpAcceptFriendRequest);
}

void ProfileCard::FriendRequestDeny() {
    SetFriendship(SocialNetwork::OpDenyFriendRequest);
}

void ProfileCard::RemoveFriend() {
    SetFriendship(SocialNetwork::OpRemoveFriend);
}

// Switches the buttons at once, without waiting for the server; a later `OnUpdateFriend` for this
// player sets them again. An operation numbered 3 leads to the relation numbered 2, and a negative
// one to none.
void ProfileCard::SetFriendship(int op) {
    GameNetworkController::ConnectingPlayers(op, _id);
    // Sending, accepting and blocking are numbered one above the relations that they lead to.
    RefreshButtons(op < 0 ? Relation::None : static_cast<Relation>(op - 1));
}

void ProfileCard::OnFriendRequestClicked(int op) {
    SetFriendship(op);
    // Operations other than sending and accepting leave the players unrelated, so this replaces
    // whatever relation `SetFriendship` has just shown.
    if (op != SocialNetwork::OpSendFriendRequest && op != SocialNetwork::OpAcceptFriendRequest) {
        RefreshButtons(Relation::None);
    }
}

void ProfileCard::CopyIDToClipboard() {
    idButton->Copy(std::to_string(_id));
}

// The own name and picture.

void ProfileCard::EditNick() {
    nickInputText->SetInteractable(true);
    nickInputText->Focus();
}

void ProfileCard::OnNickEndEdit(const std::string& text) {
    const int length = Utf16Length(text);
    // Both limits are allowed: 4 and 16 units pass, 3 and 17 do not. A text that fails, or that
    // equals the present name, is replaced by that name and nothing is sent.
    if (length < ShortestNick || length > LongestNick || text == Me::Player.Nick) {
        nickInputText->SetString(Me::Player.Nick);
    } else {
        RequestChange("name", text);
    }
    // Locks the field again whatever the outcome; `EditNick` unlocks it for the next edit.
    nickInputText->SetInteractable(false);
}

Task<> ProfileCard::ShowAvatarPanel() {
    const CancellationToken token = _apiCts.Renew();
    // The old cells go before the request, so none of them is seen or pressed while the new list
    // loads.
    avatarItems.ReleaseAll();
    SetPickerShown(true);
    loader->SetActive(true);
    const Avatars avatars = co_await OrFailed(Api::GetAvatarList());
    co_await EndOfFrame(token);

    loader->SetActive(false);
    const Avatars sorted = Avatars::SortList(avatars);
    for (const Avatars::Avatar& entry : sorted.List) {
        avatarItems.Take().Refresh(entry, *this);
    }
    avatarsScrollRect->SetVerticalNormalizedPosition(1);
}

void ProfileCard::CloseAvatarPanel() {
    CancelApi();
    CancelResponse();
    loader->SetActive(false);
    SetPickerShown(false);
}

void ProfileCard::SetPickerShown(bool shown) {
    tabContent->SetActive(!shown);
    avatarsPanel->SetActive(shown);
}

void ProfileCard::SubmitAvatar(std::int64_t newID) {
    RequestChange("avatar", newID);
}

void ProfileCard::BuyAvatar(std::int64_t newID) {
    // Noted before the request goes out, so that `OnRefused` can tell a refused purchase from a
    // refusal of something else.
    _avatarBought = newID;
    SubmitAvatar(newID);
}

void ProfileCard::OnRefused() {
    // The exchange forgets the purchase, so a second refusal does not open the store again.
    if (std::exchange(_avatarBought, 0) != 0) {
        StoreManager::Show("avatar", Text("Profile.avatarRefused"));
    }
}

void ProfileCard::FacebookConnect() {
    FacebookLink::Connect(*this, loader);
}

void ProfileCard::RequestChange(const std::string& key, const Value& value) {
    GameNetwork::SendCommand(GameNetwork::Update, Dynamic{{"t", GameNetwork::TargetPlayer}, {key, value}});
    WaitForResponse().Forget();
}

Task<> ProfileCard::WaitForResponse() {
    loader->SetActive(true);
    _awaitingResponse = true;
    // The delay is the timeout. An answer that reaches `UpdateProfile` within 2 seconds cancels
    // it, and the error below does not show. Once the time has passed, the known name and picture
    // are put back and the player is told.
    co_await Delay(ResponseTimeout, _responseCts.Renew());
    UpdateProfile();
    ShowError(Text("Profile.updateFailed"));
}

void ProfileCard::OnSuccess() {
    // A success may belong to another change, such as the name. The purchase stays noted until the
    // bought avatar is the one worn.
    if (_avatarBought == Me::Player.AvatarId) {
        _avatarBought = 0;
    }
    if (ShowsOwnProfile()) {
        UpdateProfile();
    }
}

void ProfileCard::OnErrorMonthlyLimit() {
    // The own values are put back only if the card shows the own player; the message needs just an
    // open card.
    if (ShowsOwnProfile()) {
        UpdateProfile();
    }
    if (IsOpen) {
        ShowError(Text("Profile.monthlyLimit"));
    }
}

// Overwrites the card with the signed-in player's values, which is why both answer handlers check
// `ShowsOwnProfile` first.
void ProfileCard::UpdateProfile() {
    CancelResponse();
    avatar->SetId(Me::Player.AvatarId);
    nickInputText->SetString(Me::Player.Nick);
    ShowStats({Me::Player.Money});
}

void ProfileCard::ShowError(Text message) {
    errorPanel->Play(std::move(message), ErrorHold);
}

void ProfileCard::CancelApi() {
    _apiCts.Cancel();
}

void ProfileCard::CancelResponse() {
    // Does nothing when no wait is running, so the loader of a profile or avatar list still being
    // fetched is not switched off.
    if (std::exchange(_awaitingResponse, false)) {
        loader->SetActive(false);
        _responseCts.Cancel();
    }
}

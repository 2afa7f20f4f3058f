#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Corvane/Model/Friends.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Util/UI/RowPool.h"

namespace engine {
class CanvasGroup;
class ScrollView;
class TextInput;
} // namespace engine

namespace KW {
class Profile;
}

class Avatar;
class CopyFeedback;
class ErrorPulse;
class FlagImage;
class Locale;
class ProfileAvatarItem;
class SnapshotPanel;

/// One player's record, with the friendship controls for another player and the name and picture controls for one's
/// own. The lobby and the table each hold one.
class ProfileCard final : public DialogBase {
public:
    /// In UTF-16 units, as the server counts them.
    static constexpr int ShortestNick = 4;
    static constexpr int LongestNick = 16;
    /// The frame's anchored y.
    static constexpr float OpenY = 15;
    static constexpr float ClosedY = 90;

    /// Shown once a profile has loaded. Holds `tabContent` and `avatarsPanel`, which take turns.
    Ref<Node> content;
    Ref<Node> tabContent;
    Ref<Node> dialogRectTransform;
    Ref<CanvasGroup> dialogCanvasGroup;
    Ref<SnapshotPanel> backgroundSnapshotPanel;

    Ref<Avatar> avatar;
    Ref<Locale> levelLocaleText;
    /// Each label gets all seven values: chips, wins, losses, highest win, highest jackpot, undercuts and jackpots.
    std::vector<Ref<Locale>> statsValuesLocaleText;
    Ref<Locale> idLocaleText;
    Ref<FlagImage> flagImage;
    std::vector<Ref<Node>> skillKnockerObjects;
    std::vector<Ref<Node>> skillGinnerObjects;
    /// In their place, with the ratio, while the player has neither gone gin nor knocked.
    std::vector<Ref<Node>> skillUnknownObjects;
    Ref<Locale> skillRatioLocaleText;
    Ref<Locale> skillGinCountLocaleText;
    Ref<Locale> skillKnockCountLocaleText;
    Ref<TextInput> nickInputText;

    Ref<Node> profileCustomizationPanel;
    /// Part of that panel.
    Ref<Node> facebookButton;
    Ref<Node> addFriendButton;
    Ref<Node> requestSentPanel;
    Ref<Node> respondToRequestButtons;
    Ref<Node> removeFriendButton;

    Ref<Node> avatarsPanel;
    RowPool<ProfileAvatarItem> avatarItems;
    Ref<ScrollView> avatarsScrollRect;

    Ref<ErrorPulse> errorPanel;
    Ref<Node> loader;
    Ref<Node> profileLoadingError;
    Ref<CopyFeedback> idButton;

    /// Opens the scene's card on that player; 0 is the one who is signed in.
    static void Show(int id);

    /// The server has updated the own player.
    void OnSuccess();
    void OnErrorMonthlyLimit();
    /// The server has refused something; when that is the avatar being bought, the player is told why.
    void OnRefused();
    void OnUpdateFriend(const Friends::Friend& player);

    void EditNick();
    void OnNickValueChanged(const std::string& /*text*/) {}
    void OnNickEndEdit(const std::string& text);

    Task<> ShowAvatarPanel();
    void CloseAvatarPanel();
    void SubmitAvatar(std::int64_t newID);
    /// The same for an avatar that is paid for, which the server may still refuse.
    void BuyAvatar(std::int64_t newID);

    void FriendRequestSend();
    void FriendRequestAccept();
    void FriendRequestDeny();
    void RemoveFriend();
    /// These two take one of `SocialNetwork::Op...`.
    void SetFriendship(int op);
    void OnFriendRequestClicked(int op);

    void CopyIDToClipboard();
    void FacebookConnect();

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    Task<> Load();
    void SetupProfile(const Profile& profile);
    void ShowStats(const std::vector<Value>& values);
    void RefreshButtons(Relation relation);
    void SetPickerShown(bool shown);
    bool ShowsOwnProfile() const;

    void RequestChange(const std::string& key, const Value& value);
    Task<> WaitForResponse();
    void UpdateProfile();
    void ShowError(Text message);
    void CancelApi();
    void CancelResponse();

    static inline Ref<ProfileCard> _instance;

    int _id = 0;
    CancellationSource _apiCts;
    CancellationSource _responseCts;
    bool _awaitingResponse = false;
    /// The avatar bought and not yet worn; 0 is none.
    std::int64_t _avatarBought = 0;
    bool _backgroundHidden = false;
    Sequence _slide;
};

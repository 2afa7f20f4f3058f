/*
 * Shows one toast in the lobby, either a line about a friend or an invitation to a table. Play
 * stores the notification, waits for the layout, resets the nodes and returns the running
 * sequence, so that the manager can follow it. Both sequences run two cycles with Rewind, so the
 * toast leaves by the way it came. StopSelf and AcceptChallenge act on the stored notification and
 * its manager, which Play must have set.
 */
#include "Game/Scripts/Lobby/Notifications/NotificationItem.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

/// The body's width less the strip's.
constexpr float MaskInset = 180;
constexpr float InviteMaskWidth = 750;
// Opacity of a rule's icon: full when the table plays by the rule, faint when it does not.
constexpr float RuleOn = 1;
constexpr float RuleOff = 0.2f;
/// The toast is built before it is measured.
constexpr int LayoutFrames = 2;

void SetWidth(const Ref<Node>& node, float width) {
    node->SetSizeDelta({width, node->SizeDelta().y});
}

} // namespace

Task<Sequence> NotificationItem::Play(Notification notification, NotificationsManager& manager) {
    _notificationsManager = manager;
    _notification = std::move(notification);
    isChallenge = _notification.Type == Notification::NotificationType::TableInvite;
    if (nickLocale) {
        nickLocale->Set(_notification.Nick);
    }
    // Ends the previous toast's sequence, which would otherwise go on moving the nodes that are
    // reset below.
    sequence.Complete();

    // The text set above needs these frames to be laid out; RenderedWidth would otherwise measure
    // the old nick.
    co_await DelayFrames(LayoutFrames);
    ResetObjects();
    // Zero stands for no avatar, and the picture is then left as it is.
    if (_notification.AvatarId != 0) {
        avatar->SetId(_notification.AvatarId);
    }
    // An invitation that came without its parameters is shown as an ordinary toast.
    if (isChallenge && _notification.TableInvite) {
        ShowInvitation(*_notification.TableInvite);
        sequence = GenerateSequenceForInvite();
    } else {
        const float textWidth = nickLocale ? nickLocale->GetLabel().RenderedWidth() : 0;
        // The toast grows to fit its text. With a text 300 wide and a padding of 220, the body
        // ends at 520 and the mask at 340, which is 180 less.
        expansionSettings.to = textWidth + paddingWidth;
        sequence = GenerateSequence();
    }
    co_return sequence;
}

void NotificationItem::ResetObjects() {
    baseRectTransform->SetAnchoredPosition({baseRectTransform->AnchoredPosition().x, startY});
    SetWidth(baseRectTransform, startWidth);
    SetWidth(maskRectTransform, 0);
    shadowImage->SetAlpha(0);
    avatarCanvasGroup->SetAlpha(0);
}

void NotificationItem::ShowInvitation(const Notification::TableInviteParams& invite) {
    // The invitation's sequence only slides, so what ResetObjects has hidden or narrowed must be
    // given its final look here.
    avatarCanvasGroup->SetAlpha(1);
    SetWidth(maskRectTransform, InviteMaskWidth);
    betLocale->Set(invite.Bet);
    jackpotLocale->Set(invite.Jackpot);
    scoreLocale->Set(invite.Score);
    gameTypeLocale->Set(invite.StraightGin());
    rushIconImage->SetAlpha(invite.Rush() ? RuleOn : RuleOff);
    jokerIconImage->SetAlpha(invite.Joker() ? RuleOn : RuleOff);
    const int lobby = TypeExtensions::ToInt(invite.LobbyId().value_or(""));
    // A lobby number without a sprite leaves the image unchanged. The signed size lets a negative
    // number be compared correctly.
    if (lobby >= 0 && lobby < std::ssize(lobbyNameSprites)) {
        lobbyNameImage->sprite = lobbyNameSprites[static_cast<size_t>(lobby)];
    }
}

Sequence NotificationItem::GenerateSequence() {
    const auto& slide = fromTopSettings;
    const auto& widen = expansionSettings;
    // Placed at the start of the slide right away, so the toast does not show at startY before the
    // sequence takes over.
    baseRectTransform->SetAnchoredPosition({baseRectTransform->AnchoredPosition().x, slide.from});
    // Chained steps follow one another and grouped ones run together: the toast slides in, widens
    // while its shadow fades in, and then shows the avatar.
    return Sequence::Create(this, 2, CycleMode::Rewind)
        .Chain(Tween::AnchoredPositionY(baseRectTransform, slide.to, slide.settings).From(slide.from))
        .Chain(Tween::Value(this, widen.from, widen.to, widen.settings,
                            [this](double width) {
                                SetWidth(maskRectTransform, static_cast<float>(width) - MaskInset);
                                SetWidth(baseRectTransform, static_cast<float>(width));
                            }))
        .Group(Tween::Alpha(shadowImage, shadowSettings.to, shadowSettings.settings).From(shadowSettings.from))
        .Chain(Tween::Alpha(avatarCanvasGroup, avatarSettings.to, avatarSettings.settings).From(avatarSettings.from));
}

Sequence NotificationItem::GenerateSequenceForInvite() {
    const auto& slide = fromTopSettingsChallenge;
    return Sequence::Create(this, 2, CycleMode::Rewind)
        .ChainCallback([] { AudioManager::PlaySoundEffect(AudioManager::Sounds().challengeNotification); })
        .Group(Tween::AnchoredPositionY(baseRectTransform, slide.to, slide.settings).From(slide.from));
}

void NotificationItem::StopSelf() {
    if (_notificationsManager) {
        _notificationsManager->EndNotify();
    }
}

void NotificationItem::AcceptChallenge() {
    if (!_notification.TableInvite) {
        return;
    }
    const Notification::TableInviteParams& invite = *_notification.TableInvite;
    // The toast is not stopped in this case, so the invitation can still be accepted while it
    // shows.
    if (Me::Player.Money < invite.Bet) {
        StoreManager::Show("challangeaccept");
        return;
    }
    TableManager::Source = "challangeaccept";
    // Copied because `invite` refers to the stored notification, which the next Play overwrites,
    // while the command below runs only after the scene is covered.
    const std::string location = invite.Location.value_or("");
    if (_notificationsManager) {
        _notificationsManager->StopNotify();
    }
    LobbyManager::GotoExitState([location] { GameNetwork::SendSitDownByLocation(location, 0); });
}

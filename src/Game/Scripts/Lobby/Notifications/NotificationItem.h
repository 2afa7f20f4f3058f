#pragma once

#include <vector>

#include "Corvane/Model/Notification.h"
#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

class Avatar;
class Locale;
class NotificationsManager;

/// One toast. A friend's toast slides down, widens to its text and fades its avatar in; an invitation slides down
/// with the table's terms and a way to accept. Both then play backwards to leave.
class NotificationItem final : public Component {
public:
    Ref<Node> baseRectTransform;
    /// The strip behind the text, which widens with the body.
    Ref<Node> maskRectTransform;
    Ref<Image> shadowImage;
    Ref<Locale> nickLocale;
    Ref<Avatar> avatar;
    Ref<CanvasGroup> avatarCanvasGroup;
    /// By lobby position.
    std::vector<Sprite> lobbyNameSprites;
    Ref<Image> lobbyNameImage;

    TweenRange<float> fromTopSettings;
    TweenRange<float> expansionSettings;
    TweenRange<float> shadowSettings;
    TweenRange<float> avatarSettings;
    TweenRange<float> fromTopSettingsChallenge;

    Ref<Locale> betLocale;
    Ref<Locale> jackpotLocale;
    Ref<Locale> scoreLocale;
    Ref<Locale> gameTypeLocale;
    Ref<Image> rushIconImage;
    Ref<Image> jokerIconImage;

    float startY = 131;
    float startWidth = 95;
    /// The body is this much wider than its text.
    float paddingWidth = 180;

    Sequence sequence;
    bool isChallenge = false;

    /// Prepares the toast and returns its animation, which is playing.
    Task<Sequence> Play(Notification notification, NotificationsManager& manager);
    void ResetObjects();
    Sequence GenerateSequence();
    Sequence GenerateSequenceForInvite();

    /// The close button.
    void StopSelf();
    /// Sits down at the invitation's table, or opens the store for a player who cannot cover its bet.
    void AcceptChallenge();

private:
    void ShowInvitation(const Notification::TableInviteParams& invite);

    Ref<NotificationsManager> _notificationsManager;
    Notification _notification;
};

/*
 * Builds a lobby toast from whichever of its sources is given. An invitation takes precedence over
 * a friend's update, whose kind is converted by a plain cast. The compile-time checks guard that
 * cast.
 */
#include "Corvane/Model/Notification.h"

namespace KW {

namespace {

using UpdateType = Friends::FriendUpdate::FriendUpdateType;
using ToastType = Notification::NotificationType;

/// A toast takes the kind of a friend's update as it stands, so the two kinds must agree value by value.
constexpr bool SameKind(UpdateType update, ToastType toast) {
    return static_cast<int>(update) == static_cast<int>(toast);
}
// Renumbering a kind on one side alone stops the build. A kind added to both enums needs its own
// check here.
static_assert(SameKind(UpdateType::None, ToastType::None) &&
              SameKind(UpdateType::FriendRequest, ToastType::FriendRequest) &&
              SameKind(UpdateType::Online, ToastType::Online) && SameKind(UpdateType::Offline, ToastType::Offline) &&
              SameKind(UpdateType::NewMessage, ToastType::NewMessage) &&
              SameKind(UpdateType::ChangedLocation, ToastType::ChangedLocation) &&
              SameKind(UpdateType::NewFriend, ToastType::NewFriend) &&
              SameKind(UpdateType::FriendRequestAccepted, ToastType::FriendRequestAccepted));

} // namespace

Notification Notification::GetNotification(const Friends::Friend* player, const Friends::FriendUpdate* update,
                                           const TableInviteParams* tableInvite) {
    if (tableInvite) {
        // The values fill the members in order of declaration, so reordering Notification's fields
        // would break this.
        return {NotificationType::TableInvite, tableInvite->PlayerId, tableInvite->Nick, tableInvite->AvatarId,
                *tableInvite};
    }
    const auto type = update ? static_cast<NotificationType>(update->Type) : NotificationType::FriendRequest;
    if (player) {
        return {type, player->Id, player->Nick, player->AvatarId};
    }
    // Without a player the toast has a kind only: its id stays 0 and its name empty.
    return {type};
}

} // namespace KW

#include "Corvane/Model/Notification.h"

namespace KW {

Notification Notification::GetNotification(const Friends::Friend* player, const Friends::FriendUpdate* update,
                                           const TableInviteParams* tableInvite) {
    if (tableInvite) {
        return {NotificationType::TableInvite, tableInvite->PlayerId, tableInvite->Nick, tableInvite->AvatarId,
                *tableInvite};
    }
    const auto type = update ? static_cast<NotificationType>(update->Type) : NotificationType::FriendRequest;
    if (player) {
        return {type, player->Id, player->Nick, player->AvatarId};
    }
    return {type};
}

} // namespace KW

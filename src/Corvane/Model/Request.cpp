/*
 * Picks a banner's kind by precedence: a sent friend request beats presence, offline beats unread
 * messages, and unread messages beat online.
 */
#include "Corvane/Model/Request.h"

namespace KW {

FriendNotificationType Request::NotificationType() const {
    if (Relation == KW::Relation::RequestSent) {
        return FriendNotificationType::FriendRequest;
    }
    if (!Online) {
        return FriendNotificationType::Offline;
    }
    return UnreadCount != 0 ? FriendNotificationType::NewMessage : FriendNotificationType::Online;
}

} // namespace KW

/*
 * Puts the social picture first, the player's current avatar second and the others after them in
 * their given order.
 */
#include "Corvane/Model/Avatars.h"

#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"

namespace KW {

Avatars Avatars::SortList(const Avatars& avatars) {
    const bool linked = SettingsManager::LastLoginType() == LoginType::Facebook && Me::Player.FacebookId != 0;
    Avatars sorted;
    sorted.List.push_back({.AvatarId = linked ? Me::Player.FacebookId : SocialPictureId});

    const Avatar* current = nullptr;
    for (const Avatar& avatar : avatars.List) {
        if (avatar.AvatarId == Me::Player.AvatarId) {
            current = &avatar;
        } else {
            sorted.List.push_back(avatar);
        }
    }
    // With avatar 7 in use, the list 3, 7, 5 becomes social picture, 7, 3, 5. If the current
    // avatar is not listed, nothing is inserted.
    if (current) {
        sorted.List.insert(sorted.List.begin() + 1, *current);
    }
    return sorted;
}

} // namespace KW

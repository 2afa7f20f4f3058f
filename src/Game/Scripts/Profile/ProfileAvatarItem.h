#pragma once

#include "Corvane/Model/Avatars.h"
#include "Game/Prelude.h"

namespace engine {
class Button;
}

class Avatar;
class Locale;
class ProfileCard;

/// One cell of the avatar picker: a picture with its price or its lock, or the offer to connect Facebook.
class ProfileAvatarItem final : public Component {
public:
    Ref<Avatar> avatar;
    Ref<Node> selected;
    Ref<Button> facebookButton;
    Ref<Locale> levelLabel;
    Ref<Locale> priceLabel;
    Ref<Node> level;
    Ref<Node> price;
    Ref<Button> avatarButton;

    void Refresh(const Avatars::Avatar& entry, ProfileCard& profileCard);
    /// Asks the server for this picture, or opens the store when the player cannot pay for it.
    void SubmitAvatar();
    void FacebookConnect();

private:
    bool IsForSale() const { return _avatarItem.Money > 0 && !_avatarItem.Created; }

    Ref<ProfileCard> _profileCard;
    Avatars::Avatar _avatarItem;
};

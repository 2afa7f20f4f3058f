/*
 * Draws one cell of the picker and decides what a press on it leads to: the store, a purchase or a
 * plain change. `Refresh` keeps the entry and the card that `SubmitAvatar` relies on, so it must
 * run first. The card does the sending.
 */
#include "Game/Scripts/Profile/ProfileAvatarItem.h"

#include "Corvane/Api.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/Settings/FacebookLink.h"
#include "Game/Scripts/Profile/ProfileCard.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Button.h"

void ProfileAvatarItem::Refresh(const Avatars::Avatar& entry, ProfileCard& profileCard) {
    _avatarItem = entry;
    _profileCard = profileCard;

    const bool locked = Me::Player.LevelNumber < entry.RequiredLevel;
    avatarButton->SetInteractable(!locked);
    levelLabel->Set(entry.RequiredLevel);
    level->SetActive(locked);
    priceLabel->Set(entry.Money);
    // A locked cell shows the level it needs instead of its price, so the two never appear
    // together.
    price->SetActive(!locked && IsForSale());
    selected->SetActive(entry.AvatarId == Me::Player.AvatarId);

    const bool offersFacebook = entry.AvatarId == Avatars::SocialPictureId;
    facebookButton->GetNode().SetActive(offersFacebook);
    facebookButton->SetInteractable(FacebookLink::IsPossibleHere());
    avatar->GetNode().SetActive(!offersFacebook);
    if (!offersFacebook) {
        avatar->SetId(entry.AvatarId);
    }
}

void ProfileAvatarItem::SubmitAvatar() {
    const bool buying = IsForSale();
    if (buying) {
        // Compares with the spendable chips: with 800 of them and a price of 1000, the store opens
        // and nothing is sent or recorded. The store is given a text about the bet only when one
        // above 0 is kept, and the picker stays open behind it.
        if (TableManager::SpendableChips() < _avatarItem.Money) {
            const std::int64_t bet = TableManager::BetKept();
            StoreManager::Show("avatar", bet > 0 ? std::optional(Text("Profile.betKept").With(bet)) : std::nullopt);
            return;
        }
        Api::ClearAvatarCache();
    }
    if (_avatarItem.Money > 0) {
        AnalyticEvents::Sink(AnalyticEvents::ItemType::GameItem, AnalyticEvents::ItemId::Avatar, _avatarItem.Money);
        AnalyticEvents::AvatarSelect(_avatarItem.AvatarId, _avatarItem.Money);
    }
    if (buying) {
        _profileCard->BuyAvatar(_avatarItem.AvatarId);
    } else {
        _profileCard->SubmitAvatar(_avatarItem.AvatarId);
    }
    _profileCard->CloseAvatarPanel();
}

void ProfileAvatarItem::FacebookConnect() {
    _profileCard->FacebookConnect();
}

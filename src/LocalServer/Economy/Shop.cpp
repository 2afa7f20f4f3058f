/*
 * Trades chips for avatars and gifts, and store payments for chips. Each sale checks its terms
 * first, then makes the charge and the related records inside one Accounts::Change callback, and
 * announces the account which that call returns. A store purchase goes from open to paid or
 * failed, and the digest of its payment keeps the same receipt from being credited twice.
 */
#include "LocalServer/Economy/Shop.h"

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Economy/Missions.h"
#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace server {

std::map<int, Millis> Shop::OwnedAvatars(int playerId) {
    std::map<int, Millis> owned;
    _database.ForEach("SELECT avatar, bought_at FROM avatars WHERE player = ?", {playerId},
                      [&](const Database::Row& row) { owned[row.Int(0)] = row.Number(1); });
    return owned;
}

void Shop::WearAvatar(int playerId, std::int64_t avatar, std::int64_t staked) {
    const Account before = _accounts.Get(playerId);
    const bool builtIn = avatar >= 0 && avatar < Catalogue::AvatarCount;
    const bool ownPhoto = before.faceId != 0 && avatar == before.faceId;
    // Has meaning just for a built-in avatar; a photo's id may not fit an int, but then `forSale`
    // is false and the index goes unused.
    const int index = static_cast<int>(avatar);
    // A free avatar gets no row when worn, so it counts as for sale each time and its level is
    // checked again.
    const bool forSale = builtIn && !OwnedAvatars(playerId).contains(index);
    const auto terms = forSale ? Catalogue::TermsOfAvatar(index) : Catalogue::AvatarTerms{};
    // With 500 chips, 300 of them staked, a price of 250 is refused. A price of zero passes
    // whatever the balance.
    const bool affordable = terms.price == 0 || terms.price <= before.money - staked;
    if (!(builtIn || ownPhoto) || !affordable || Catalogue::LevelAt(before.xp) < terms.level) {
        _sessions.Send(playerId, ErrorMessage(ErrorType::Unexpected, "That avatar is out of reach"));
        return;
    }
    _profiles.AnnounceLook(_accounts.Change(playerId, [&](Account& account) {
        account.avatar = avatar;
        account.money -= terms.price;
        if (terms.price > 0) {
            _database.Run("INSERT INTO avatars VALUES (?, ?, ?)", {playerId, avatar, _clock.Now()});
        }
    }));
}

bool Shop::BuyGift(int playerId, int giftId, std::int64_t staked) {
    // Widened before the subtraction, so that an extreme id cannot overflow. The range check below
    // must stay ahead of the price lookup that uses the index.
    const std::int64_t index = std::int64_t{giftId} - Catalogue::FirstGiftId;
    if (index < 0 || index >= std::ssize(Catalogue::GiftPrices) ||
        Catalogue::GiftPrices[index] > _accounts.Get(playerId).money - staked) {
        return false;
    }
    const Account charged = _accounts.Change(playerId, [&](Account& account) {
        account.money -= Catalogue::GiftPrices[index];
        _missions.Advance(playerId, Missions::SendGift);
    });
    _profiles.AnnounceMoney(charged, "gift");
    _missions.Send(playerId);
    return true;
}

std::optional<std::int64_t> Shop::OpenPurchase(int playerId, std::string_view storeId) {
    if (!Catalogue::FindProduct(storeId)) {
        return std::nullopt;
    }
    return _database.Number("INSERT INTO purchases (player, product, state) VALUES (?, ?, 'open') RETURNING id",
                            {playerId, storeId});
}

bool Shop::CompletePurchase(int playerId, std::int64_t purchaseId, std::string_view storeId, std::string_view payment) {
    const Catalogue::Product* product = Catalogue::FindProduct(storeId);
    if (!product || !_database.Number("SELECT 1 FROM purchases WHERE id = ? AND player = ? AND product = ?",
                                      {purchaseId, playerId, storeId})) {
        return false;
    }
    const std::string digest = Secrets::Digest(payment);
    // A receipt seen before counts as success without a second credit, so a client may repeat its
    // request.
    if (_database.Number("SELECT 1 FROM receipts WHERE digest = ?", {digest})) {
        return true;
    }
    const Account paid = _accounts.Change(playerId, [&](Account& account) {
        // Recorded in the same change as the chips, because this row is what stops a repeat.
        _database.Run("INSERT INTO receipts VALUES (?, ?)", {digest, purchaseId});
        _database.Run("UPDATE purchases SET state = 'paid' WHERE id = ?", {purchaseId});
        account.money += product->chips;
        account.productGroup = std::max<std::int64_t>(account.productGroup, product->Group());
    });
    _profiles.AnnounceMoney(paid, "purchase");
    return true;
}

void Shop::CancelPurchase(int playerId, std::int64_t purchaseId) {
    // Limited to open purchases, so that a late cancel cannot turn a paid one into a failed one.
    _database.Run("UPDATE purchases SET state = 'failed' WHERE id = ? AND player = ? AND state = 'open'",
                  {purchaseId, playerId});
}

} // namespace server

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "LocalServer/Storage/Accounts.h"

namespace server {

class Missions;
class Profiles;
class Sessions;

/// Sells avatars and gifts for chips, and chips for store receipts.
/// `staked` is what the player has riding on a match, and so may not spend.
class Shop {
public:
    Shop(const Clock& clock, Database& database, Accounts& accounts, Sessions& sessions, Profiles& profiles,
         Missions& missions)
        : _clock(clock),
          _database(database),
          _accounts(accounts),
          _sessions(sessions),
          _profiles(profiles),
          _missions(missions) {}

    /// When each of the player's paid avatars was bought.
    std::map<int, Millis> OwnedAvatars(int playerId);
    /// Buys the avatar if need be. Answers with the change or with an error.
    void WearAvatar(int playerId, std::int64_t avatar, std::int64_t staked);
    /// False when there is no such gift or the player cannot afford it.
    bool BuyGift(int playerId, int giftId, std::int64_t staked);

    /// The id of a new purchase; nothing for an unknown product.
    std::optional<std::int64_t> OpenPurchase(int playerId, std::string_view storeId);
    /// Credits a payment, unless that has been done before under any purchase. False when the purchase is not this
    /// player's, or is for another product than the one paid for.
    bool CompletePurchase(int playerId, std::int64_t purchaseId, std::string_view storeId, std::string_view payment);
    void CancelPurchase(int playerId, std::int64_t purchaseId);

private:
    const Clock& _clock;
    Database& _database;
    Accounts& _accounts;
    Sessions& _sessions;
    Profiles& _profiles;
    Missions& _missions;
};

} // namespace server

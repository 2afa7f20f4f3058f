#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Corvane/Answer.h"
#include "Corvane/Model/Avatars.h"
#include "Corvane/Model/Gifts.h"
#include "Corvane/Model/LeaderBoards.h"
#include "Corvane/Model/MissionInfos.h"
#include "Corvane/Model/Offers.h"
#include "Corvane/Model/PrivateMessages.h"
#include "Corvane/Model/Products.h"
#include "Corvane/Model/Profile.h"
#include "Corvane/Model/RedeemResult.h"
#include "Corvane/Util/Dynamic.h"
#include "Platform/Core/Task.h"

namespace KW {

struct ApiEndpoints {
    static constexpr const char* Gifts = "listgift";
    static constexpr const char* Products = "payment/product";
    static constexpr const char* Offers = "getAllOffers";
    static constexpr const char* Leaderboard = "leaderboard";
    static constexpr const char* Missions = "getEvents";
    static constexpr const char* Profile = "profile";
    static constexpr const char* Avatars = "listavatar";
    static constexpr const char* Messages = "msg";
    static constexpr const char* MergeFacebookFriends = "social/mergefbfriends";
    static constexpr const char* Redeem = "addRefer";
    static constexpr const char* EndPayUrl = "payment/androidendpay";
    static constexpr const char* StartPayUrl = "payment/androidstartpay";
    /// The store whose products are asked for.
    static constexpr int Channel = 4;
};

/// The game server's HTTP interface, one task for each endpoint.
///
/// A request that fails gives a default record with `RequestFailed` set; an answer that cannot be read throws
/// JsonError. Neither is cached. Catalogues and leaderboards are, for each player and a period of their own.
struct Api {
    static int CurrentPlayerId();
    /// Drops every cached answer; a new facade starts without them.
    static void ForgetAnswers();

    static Task<Answer<Dynamic>> AcceptAgreement(int playerId);

    /// A fresh answer replaces `Products::List`.
    static Task<Answer<Products>> GetProducts();
    /// A fresh answer replaces `Offers::List`.
    static Task<Answer<Offers>> GetOffers();
    static Task<Answer<LeaderBoards>> GetLeaderBoard();
    static Task<Answer<MissionInfos>> GetMissionsInfo();
    static Task<Answer<Profile>> GetProfile(int targetId);
    static Task<Answer<Avatars>> GetAvatarList();
    static void ClearAvatarCache();
    static Task<Answer<Gifts>> GetGifts();

    static Task<Answer<PrivateMessages>> GetPrivateMessages(int sender);
    static Task<Answer<Dynamic>> SendPrivateMessage(int to, std::string_view msg);
    static Task<Answer<Dynamic>> DeletePrivateMessages(int sender);

    /// `result` is the social network's friends answer, whose "data" lists them.
    static Task<Answer<Dynamic>> MergeFacebookFriends(const JsonValue& result);
    static Task<Answer<RedeemResult>> SubmitRedeem(const std::string& code);

    /// Answers "success" and "transactionid".
    static Task<Answer<Dynamic>> StartTransaction(const std::string& productId,
                                                  const std::optional<std::string>& source);
    /// Answers "completed".
    static Task<Answer<Dynamic>> EndTransaction(const std::optional<std::string>& receipt, std::int64_t transactionId,
                                                int errorCode, const std::string& productId);
};

} // namespace KW

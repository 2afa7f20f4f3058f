#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Corvane/Managers/ServiceManager.h"
#include "Platform/Services/EventLog.h"

namespace engine {
struct AdInfo;
}

namespace KW {

/// Everything that the game tells its dashboards. The dashboards read these names and formats, so they are fixed.
/// Nothing here fails: a service that was not usable when `Init` ran is skipped.
class AnalyticEvents : public ServiceManager<AnalyticEvents> {
public:
    enum class ItemType { IAP, Ad, Free, GameItem };
    enum class ItemId { Piggy, LevelUp, Daily, LobbyAd, StoreProduct, OfferProduct, Emote, Avatar };

    // The statuses of `AdEvent`.
    static constexpr int AdFailedToShow = -1;
    static constexpr int AdClicked = 0;
    static constexpr int AdShown = 1;

    /// For the debug panel.
    static inline std::string UserPropertiesLog;

    AnalyticEvents() { _instance = this; }

    /// Always true, at once.
    static Task<bool> Init();

    // A device key is a guest's whole credential, so these two send only its digest. Pass the key itself.

    static void SetUserId(const std::string& deviceKey);
    static void SetUserProperties(const std::string& playerId, const std::string& loginType,
                                  const std::string& deviceKey, const std::string& userEnvironment,
                                  const std::string& isNew, const std::string& appsflyerId,
                                  const std::string& registeredDayCount, const std::string& loginDayCount);

    static void PurchaseInitiate(const std::string& source, const std::string& productId);
    static void PurchaseSuccess(float price, const std::string& productId, const std::string& source);
    static void PurchaseFailed(const std::string& source, const std::string& productId, int errorCode);
    /// Chips were gained.
    static void Source(ItemType itemType, ItemId itemId, double amount);
    /// Chips were spent.
    static void Sink(ItemType itemType, ItemId itemId, double amount);
    /// `type` is 0 for a sticker and 1 for a gift.
    static void EmoteSend(int type, int index, std::int64_t price);
    static void AvatarSelect(std::int64_t avatarId, std::int64_t price);

    static void AdEvent(int status, const std::string& adSdkName, const std::string& adPlacement,
                        const std::string& error = {});
    /// Also tells the game's server of any revenue. Any thread may call it.
    static void AdImpression(const AdInfo& data);

    static void LevelUp(int level);
    static void LevelEnd(int level);
    static void LevelStart(int level);

    static void LobbyScene();
    static void StoreOpen(const std::string& source);
    static void OfferShow(const std::string& source, const std::string& id);
    static void HowToPlayClicked();
    static void TutorialPlayNow();
    static void DayZeroRetention();
    static void DayOneRetention();

    static void LoginClick(const std::string& loginType);
    static void LoginSuccess(const std::string& playerID, const std::string& loginType);
    static void LoginError(const std::string& loginType, const std::string& errorCode, const std::string& errorInfo);

    // With `specifyAsGameCount`, the event is sent again under a name that ends in the number of games played.

    static void TableJoin(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                          const std::string& tableScore, const std::string& source, const std::string& bet);
    static void GameStarted(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                            const std::string& tableScore, const std::string& source, const std::string& bet,
                            bool specifyAsGameCount);
    static void GameComplete(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                             const std::string& tableScore, bool winner, int round, float minutes,
                             const std::string& bet, bool specifyAsGameCount);
    static void GameIncomplete(const std::string& lobby, bool straight, bool isRush, bool isJoker,
                               const std::string& tableScore, bool winner, int round, float minutes,
                               const std::string& bet, bool specifyAsGameCount);

private:
    static bool UsesAnalytics() { return _instance && _instance->_firebase; }
    static bool UsesGameAnalytics() { return _instance && _instance->_gameAnalytics; }

    static void Design(const std::string& text, std::optional<double> value = {});
    static void Report(std::string_view name, EventLog::Fields parameters = {});
    static void ReportGame(const std::string& name, const EventLog::Fields& parameters, bool numberedToo);
    static void ReportChips(bool gained, ItemType itemType, ItemId itemId, double amount);

    bool _firebase = false;
    bool _gameAnalytics = false;
};

} // namespace KW

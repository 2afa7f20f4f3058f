#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/DateTime.h"
#include "Corvane/Prelude.h"
#include "Corvane/Util/Dynamic.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The player who is signed in: what the server reports, and what the client keeps about this run.
///
/// `OldMoney` is the balance that the player was last shown. A scene that asks for chips waits until `Money` differs
/// from it, counts the shown amount up, and then sets it to `Money`. The level works alike.
class Me {
public:
    struct BanList {
        bool Chat = false;
        bool PrivateChat = false;
        bool Table = false;
        bool FacebookPhoto = false;

        JsonFields JsonNames() {
            return {{"chat", Chat}, {"pChat", PrivateChat}, {"table", Table}, {"fbphoto", FacebookPhoto}};
        }
    };

    static constexpr std::string_view PlayCountBonusId = "playcount";

    /// Never replaced: the next account's messages overwrite it.
    static Me Player;
    static inline DateTime LastStandardOfferShowTime;
    static inline DateTime LastSpecialOfferShowTime;

    int Id = 0;
    std::string Nick;
    std::int64_t Money = 0;
    std::int64_t AvatarId = 0;
    std::int64_t FacebookId = 0;
    int rfday = 0;
    int RegisteredDaysCount = 0;
    int RfMin = 0;
    int PlayedCount = 0;
    int LoginDayCount = 0;
    int BotPlayedCount = 0;
    int LevelNumber = 0;
    int Xp = 0;
    int MinXp = 0;
    int MaxXp = 0;
    int MaxProductGroupId = 0;
    std::string Country;
    std::string SessionId;
    std::string ReferralCode;
    std::int64_t ReferralBonus = 0;
    /// The level-up reward that waits to be claimed.
    std::int64_t LevelUpBonus = 0;
    /// What watching a video adds to it.
    std::int64_t LevelUpBonusPercent = 0;
    std::int64_t NextLevelUpBonus = 0;
    std::optional<BanList> Ban;

    JsonFields JsonNames() {
        return {{"id", Id},
                {"name", Nick},
                {"money", Money},
                {"avatar", AvatarId},
                {"faceId", FacebookId},
                {"rfday", rfday},
                {"retdays", RegisteredDaysCount},
                {"rfmin", RfMin},
                {"plydcnt", PlayedCount},
                {"loginDayCount", LoginDayCount},
                {"botplydcnt", BotPlayedCount},
                {"level", LevelNumber},
                {"xp", Xp},
                {"minxp", MinXp},
                {"maxxp", MaxXp},
                {"playerMaxProductGroupId", MaxProductGroupId},
                {"ipcountry", Country},
                {"psid", SessionId},
                {"referral", ReferralCode},
                {"rfbns", ReferralBonus},
                {"gift", LevelUpBonus},
                {"ADBONUSPERCENT", LevelUpBonusPercent},
                {"nlb", NextLevelUpBonus},
                {"ban", Ban}};
    }

    bool IsNewPlayer = false;
    /// What was last shown; -1 until the server has reported a value.
    std::int64_t OldMoney = -1;
    /// The server's reason for the latest change of `Money`, such as "purchase": a later update of anything else
    /// does not replace it.
    std::string MoneyReason;
    int OldXp = -1;
    int OldLevelNumber = -1;
    float OldLevelProgress = -1;

    /// A winning streak begins with its second win.
    int BiggestWinningStreak = 0;
    int CurrentWinStreak = 0;
    int BiggestLosingStreak = 0;
    int CurrentLoseStreak = 0;
    /// Hands finished in the running match, and its minutes up to the last of them.
    int RoundCount = 0;
    float GameDurationAsMinute = 0;

    int LobbyAdShownCount = 0;

    /// The piggy bank.
    int PlayCountBonusCounter = 0;
    int PlayCountBonusGoal = 0;
    bool IsClaimablePlayCountBonus = false;
    std::int64_t PlayCountBonusReward = 0;
    std::shared_ptr<Bonus> PlayCountBonus;

    /// The level times 100, plus the percentage of it that is done.
    float LevelProgress() const;

    /// Merges the server's changes into `Player`. A value of the wrong kind is logged and skipped.
    static void Update(const Dynamic& packet);
    /// Refreshes the piggy bank, counting one more game when `played`.
    static void UpdatePlayCount(bool played);
    /// Records a finished hand. `gameResult` is 1 for a win; `duration` is the match's minutes so far.
    static void UpdateGameplay(int gameResult, float duration, bool isGameOver);
    static void ResetGamePlay();

    // What follows is kept on the device, for every account alike.

    /// Matches finished.
    static int StoredGameCount();
    static void SetStoredGameCount(int count);

    static bool GetTutorialStatus(std::string_view key);
    static void SetTutorialStatus(std::string_view key, bool done);
    static bool PlayedTutorial() { return GetTutorialStatus(TutorialKey); }
    static void SetPlayedTutorial(bool done) { SetTutorialStatus(TutorialKey, done); }
    static bool PlayedDailyBonusTutorial() { return GetTutorialStatus(DailyBonusTutorialKey); }
    static void SetPlayedDailyBonusTutorial(bool done) { SetTutorialStatus(DailyBonusTutorialKey, done); }
    static bool PlayedMissionsTutorial() { return GetTutorialStatus(MissionsTutorialKey); }
    static void SetPlayedMissionsTutorial(bool done) { SetTutorialStatus(MissionsTutorialKey, done); }

    /// The default date-time when the key is absent or unreadable.
    static DateTime GetDateTime(std::string_view key);
    /// Saves at once.
    static void SetDateTime(std::string_view key, DateTime value);
    static DateTime LastRateShowTime() { return GetDateTime(RateShowKey); }
    static void SetLastRateShowTime(DateTime time) { SetDateTime(RateShowKey, time); }
    static DateTime LastStayUpToDateShowTime() { return GetDateTime(StayUpToDateShowKey); }
    static void SetLastStayUpToDateShowTime(DateTime time) { SetDateTime(StayUpToDateShowKey, time); }
    /// The lobby's last video: its wait outlasts a restart.
    static DateTime LastLobbyAdShownTime() { return GetDateTime(LobbyAdShowKey); }
    static void SetLastLobbyAdShownTime(DateTime time) { SetDateTime(LobbyAdShowKey, time); }

    /// Whether one of the values above is stored under that key.
    static bool IsPreferenceKey(std::string_view key) {
        return key == GameCountKey || key == TutorialKey || key == DailyBonusTutorialKey ||
               key == MissionsTutorialKey || key == RateShowKey || key == StayUpToDateShowKey || key == LobbyAdShowKey;
    }

private:
    static constexpr std::string_view GameCountKey = "stored_game_count";
    static constexpr std::string_view TutorialKey = "tutorial_check";
    static constexpr std::string_view DailyBonusTutorialKey = "dailybonus_tutorial_check";
    static constexpr std::string_view MissionsTutorialKey = "missions_tutorial_check";
    static constexpr std::string_view RateShowKey = "lastshowrate";
    static constexpr std::string_view StayUpToDateShowKey = "laststayuptodate";
    static constexpr std::string_view LobbyAdShowKey = "lastlobbyad";

    void RecountStreaks();

    std::vector<int> _results;
};

} // namespace KW

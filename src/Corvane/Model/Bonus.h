#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Prelude.h"
#include "Corvane/Util/Dynamic.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// A timed or counted reward in steps: the time bonus ("time"), the lobby's video ("lobbyad") and the piggy bank
/// ("playcount"). Its countdown runs on real time since start-up, so setting the device's clock does not move it.
class Bonus {
public:
    enum class Type { Day, Time, PlayTime, PlayCount };

    struct Item {
        /// Seconds, or games for the piggy bank.
        int Duration = 0;
        std::int64_t Money = 0;
        bool IsClaimed = false;
        bool IsCurrent = false;

        JsonFields JsonNames() { return {{"d", Duration}, {"m", Money}}; }
    };

    struct ClaimInfo {
        int Index = 0;
        std::int64_t Money = 0;

        JsonFields JsonNames() { return {{"c", Index}, {"m", Money}}; }
    };

    /// The latest bonus of each id. Look one up with `Find`.
    static inline std::map<std::string, std::shared_ptr<Bonus>, std::less<>> BonusMap;

    std::string id;
    Type type = Type::Day;
    int activeIndex = 0;
    /// The percentage that watching a video adds.
    int adBonusMultiplier = 0;
    /// Seconds to wait as of `receiveTime`, or games still to play.
    int duration = 0;
    std::int64_t receiveTime = 0;
    bool IsWaiting = false;
    std::int64_t NextRefreshTime = 0;
    int Order = 0;
    std::optional<ClaimInfo> ClaimInfo1;
    std::vector<Item> items;

    JsonFields JsonNames() {
        return {{"c", activeIndex}, {"adm", adBonusMultiplier}, {"r", duration},
                {"w", IsWaiting},   {"n", NextRefreshTime},     {"o", Order},
                {"m", ClaimInfo1}};
    }

    /// The bonus of that id, or null.
    static std::shared_ptr<Bonus> Find(std::string_view bonusId);
    /// Replaces the bonus of that id, unless `raw` lacks its definition.
    static void Update(const std::string& bonusId, const Dynamic& raw);
    /// Whether a bonus has arrived for the player who is signed in now.
    static bool Initialized();
    /// Milliseconds since start-up.
    static std::int64_t RealTime();

    /// Seconds until it can be claimed; 0 means now.
    int Remaining() const;
    int RemainingRefresh() const;
    /// The step at `activeIndex`, or null.
    const Item* Current() const;
    void ClearWaitingState();

private:
    int SecondsLeftOf(int seconds) const;

    static inline int _playerId = 0;
};

} // namespace KW

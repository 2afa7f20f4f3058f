/*
 * Keeps the signed-in player's state in the one shared Player, with a few values that outlive a
 * run stored in Preferences. Server messages are merged into Player first, and the last-shown
 * values are then seeded from the merged result. Finished hands take a separate path, through
 * UpdateGameplay, which also feeds the streaks.
 */
#include "Corvane/Model/Me.h"

#include <algorithm>

#include "Corvane/Model/Saturate.h"
#include "Corvane/ToModel.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Data/Preferences.h"

namespace KW {
namespace {

/// An entry that the merge had to skip must not count as the first value reported.
bool IsWholeNumber(const Value& entry) {
    return ParseNumber<std::int64_t>(entry.ToString()).has_value();
}

} // namespace

Me Me::Player;

// At level 5 with points from 100 to 200, 150 points give (50 / 100.1 + 5) * 100 + 0.1, about 550.
// The margin in the span avoids a division by zero when both limits are equal, and the one added
// at the end brings a full level back up to 600.
float Me::LevelProgress() const {
    constexpr float Margin = 0.1f;
    float span = static_cast<float>(MaxXp) + Margin - static_cast<float>(MinXp);
    if (span == 0) {
        // Beside millions of points the margin is lost to rounding.
        span = static_cast<float>(std::int64_t{MaxXp} - MinXp) + Margin;
    }
    const auto earned = static_cast<float>(std::int64_t{Xp} - MinXp);
    return (earned / span + static_cast<float>(LevelNumber)) * 100 + Margin;
}

void Me::Update(const Dynamic& packet) {
    MergeJson(ToJson(packet), Player, R::DefaultJsonSerializerSettings());
    // Only a negative OldMoney is seeded, so later balances differ from it until a scene has shown
    // them. This must follow the merge, which supplies Money.
    if (IsWholeNumber(packet["money"]) && Player.OldMoney < 0) {
        Player.OldMoney = Player.Money;
    }
    if (IsWholeNumber(packet["level"]) && Player.OldLevelProgress < 0) {
        Player.OldLevelProgress = Player.LevelProgress();
    }
    if (Player.MaxProductGroupId == 0) {
        Player.MaxProductGroupId = -1;
    }
    // While the level is still 0 this changes nothing, and the next message tries again.
    if (Player.OldLevelNumber <= 0) {
        Player.OldLevelNumber = Player.LevelNumber;
    }
}

void Me::UpdatePlayCount(bool played) {
    const auto bonus = Bonus::Find(PlayCountBonusId);
    if (!bonus) {
        return;
    }
    Player.PlayCountBonus = bonus;
    // Here duration counts down the games left in the step. With a step of 10 and 4 left, one more
    // game leaves 3 and the counter shows 7 of 10; at 0 left it reaches 10 and the bonus is
    // claimable. The countdown comes first so that the counter includes this game.
    if (played && bonus->duration > 0) {
        --bonus->duration;
    }
    if (const Bonus::Item* step = bonus->Current()) {
        Player.PlayCountBonusReward = step->Money;
        Player.PlayCountBonusCounter = Saturate(std::int64_t{step->Duration} - bonus->duration);
        Player.PlayCountBonusGoal = step->Duration;
        Player.IsClaimablePlayCountBonus = Player.PlayCountBonusCounter >= Player.PlayCountBonusGoal;
    }
}

void Me::UpdateGameplay(int gameResult, float duration, bool isGameOver) {
    // Only the hand that ends a match adds a result and a stored game; every hand adds to the
    // round count.
    if (isGameOver) {
        Player._results.push_back(gameResult);
        Player.RecountStreaks();
        SetStoredGameCount(Saturate(std::int64_t{StoredGameCount()} + 1));
    }
    Player.GameDurationAsMinute = duration;
    ++Player.RoundCount;
}

// Starts from zero and replays all results, so it can be repeated without counting twice. Anything
// but 1 is a loss. Results 1, 1, 0, 1 give a biggest winning streak of 2 and a current one of 1,
// while a lone win leaves the biggest at 0.
void Me::RecountStreaks() {
    constexpr int ShortestWinningStreak = 2;
    BiggestWinningStreak = CurrentWinStreak = BiggestLosingStreak = CurrentLoseStreak = 0;
    for (const int result : _results) {
        const bool won = result == 1;
        CurrentWinStreak = won ? CurrentWinStreak + 1 : 0;
        CurrentLoseStreak = won ? 0 : CurrentLoseStreak + 1;
        if (CurrentWinStreak >= ShortestWinningStreak) {
            BiggestWinningStreak = std::max(BiggestWinningStreak, CurrentWinStreak);
        }
        BiggestLosingStreak = std::max(BiggestLosingStreak, CurrentLoseStreak);
    }
}

// The results stay, so streaks run on from match to match.
void Me::ResetGamePlay() {
    Player.RoundCount = 0;
    Player.GameDurationAsMinute = 0;
}

int Me::StoredGameCount() {
    return Preferences::GetInt(GameCountKey);
}

void Me::SetStoredGameCount(int count) {
    Preferences::SetInt(GameCountKey, count);
}

bool Me::GetTutorialStatus(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

void Me::SetTutorialStatus(std::string_view key, bool done) {
    Preferences::SetInt(key, done ? 1 : 0);
}

DateTime Me::GetDateTime(std::string_view key) {
    return DateTime::FromBinary(ParseNumber<std::int64_t>(Preferences::GetString(key)).value_or(0));
}

void Me::SetDateTime(std::string_view key, DateTime value) {
    Preferences::SetString(key, std::to_string(value.ToBinary()));
    Preferences::Save();
}

} // namespace KW

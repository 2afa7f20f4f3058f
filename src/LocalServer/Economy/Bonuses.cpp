/*
 * Keeps three repeating bonuses and the level gift, all stored in the player's account. Send
 * describes the bonuses to the client; Claim lets Take check and advance one on a local copy of
 * the account, then saves, announces the money and sends the fresh state. CountHand and MakeDue
 * only alter the account they are given, so their caller has to save it.
 */
#include "LocalServer/Economy/Bonuses.h"

#include <span>
#include <utility>

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Realtime/Sessions.h"

namespace server {
namespace {

constexpr std::string_view TimeBonus = "time";
constexpr std::string_view VideoBonus = "lobbyad";
constexpr std::string_view PiggyBonus = "playcount";

// Sent to the client as "t", so the numbers must stay. The time bonus goes out as Day and the
// video bonus as Time.
enum class Kind { Day = 0, Time = 1, PlayCount = 3 };

struct Step {
    /// Seconds, or for the piggy bank hands.
    int wait;
    std::int64_t chips;
};

/// Short of a whole day, so that it is ready at the same hour tomorrow.
constexpr int DayWait = 20 * Hour / Second;
constexpr Step TimeSteps[] = {{DayWait, 1'000}, {DayWait, 1'500}, {DayWait, 2'000}, {DayWait, 3'000},
                              {DayWait, 4'000}, {DayWait, 6'000}, {DayWait, 10'000}};
/// The client paces its videos itself; this wait only keeps a repeated claim from paying twice.
constexpr Step VideoSteps[] = {{5, 1'000}};
constexpr Step PiggySteps[] = {{3, 500}, {5, 1'000}, {8, 2'000}, {12, 3'500}, {20, 7'500}};

const Step& StepAt(std::span<const Step> ladder, std::int64_t index) {
    // Wraps round the ladder: index 7 of the seven time steps is the first again. The ladder must
    // not be empty.
    return ladder[static_cast<std::size_t>(index) % ladder.size()];
}

std::int64_t WithVideo(std::int64_t chips, bool watchedVideo) {
    // Multiplies before dividing, to keep the percentage whole: 1,500 chips at 100 percent become
    // 3,000.
    return watchedVideo ? chips + chips * Catalogue::VideoPercent / 100 : chips;
}

// The unit of the remaining amount follows the ladder: seconds for the time and video bonuses,
// hands for the piggy bank. A bonus long overdue gives a negative number, which is sent as 0.
Dynamic Describe(Kind kind, std::span<const Step> ladder, std::int64_t index, std::int64_t remaining) {
    ValueList steps;
    for (const Step& step : ladder) {
        steps.push_back(Dynamic{{"d", step.wait}, {"m", step.chips}});
    }
    return {
        {"c", index},
        {"r", std::max<std::int64_t>(remaining, 0)},
        {"adm", Catalogue::VideoPercent},
        {"d", Dynamic{{"t", kind}, {"l", steps}}},
    };
}

} // namespace

void Bonuses::Send(int playerId) {
    const Account account = _accounts.Get(playerId);
    // Rounded up, so that the client never offers a claim early.
    const auto secondsUntil = [&](Millis due) { return (due - _clock.Now() + Second - 1) / Second; };
    const std::int64_t handsLeft = StepAt(PiggySteps, account.piggyStep).wait - account.piggyHands;
    const Dynamic bonuses{
        {std::string(TimeBonus), Describe(Kind::Day, TimeSteps, account.timeStep, secondsUntil(account.timeDue))},
        {std::string(VideoBonus), Describe(Kind::Time, VideoSteps, 0, secondsUntil(account.adDue))},
        {std::string(PiggyBonus), Describe(Kind::PlayCount, PiggySteps, account.piggyStep, handsLeft)},
    };
    _sessions.Send(playerId, UpdateMessage(Target::Event, {{"bonusinfo", bonuses}}));
}

void Bonuses::Claim(int playerId, std::string_view bonusId, bool watchedVideo) {
    Account account = _accounts.Get(playerId);
    // Every step pays more than 0, so 0 can stand for a refused claim. The account is then left
    // unsaved.
    if (const std::int64_t reward = Take(account, bonusId, watchedVideo); reward > 0) {
        account.money += reward;
        _accounts.Save(account);
        _profiles.AnnounceMoney(account, "bonus");
    }
    Send(playerId);
}

std::int64_t Bonuses::Take(Account& account, std::string_view bonusId, bool watchedVideo) const {
    const Millis now = _clock.Now();
    if (bonusId == TimeBonus && now >= account.timeDue) {
        const Step& step = StepAt(TimeSteps, account.timeStep);
        account.timeStep = (account.timeStep + 1) % std::ssize(TimeSteps);
        // Counted from the claim and not from the old due time, so a late claim does not make the
        // next one due sooner. Missed days do not set the ladder back.
        account.timeDue = now + step.wait * Second;
        return WithVideo(step.chips, watchedVideo);
    }
    if (bonusId == VideoBonus && now >= account.adDue) {
        account.adDue = now + VideoSteps[0].wait * Second;
        // The video is the condition here and not an extra, so watchedVideo does not raise the
        // reward.
        return VideoSteps[0].chips;
    }
    const Step& step = StepAt(PiggySteps, account.piggyStep);
    if (bonusId == PiggyBonus && account.piggyHands >= step.wait) {
        account.piggyStep = (account.piggyStep + 1) % std::ssize(PiggySteps);
        account.piggyHands = 0;
        return step.chips;
    }
    return 0;
}

void Bonuses::ClaimLevelReward(int playerId, bool watchedVideo) {
    Account account = _accounts.Get(playerId);
    if (account.levelGift > 0) {
        // The gift is emptied in the same step that reads it, so a second claim finds 0 and pays
        // nothing.
        account.money += WithVideo(std::exchange(account.levelGift, 0), watchedVideo);
        _accounts.Save(account);
        _profiles.AnnounceMoney(account, "level");
        _profiles.AnnounceProgress(account);
    }
}

void Bonuses::CountHand(Account& account) {
    // Stops at the current step's goal: on the first step a fourth hand still leaves 3. Hands
    // played while the bank is full do not count towards the next step.
    account.piggyHands = std::min<std::int64_t>(account.piggyHands + 1, StepAt(PiggySteps, account.piggyStep).wait);
}

void Bonuses::MakeDue(Account& account, std::string_view bonusId) {
    if (bonusId == TimeBonus) {
        // Any present-day time is past 0, so the next claim passes the check in Take.
        account.timeDue = 0;
    } else if (bonusId == VideoBonus) {
        account.adDue = 0;
    } else if (bonusId == PiggyBonus) {
        account.piggyHands = StepAt(PiggySteps, account.piggyStep).wait;
    }
}

} // namespace server

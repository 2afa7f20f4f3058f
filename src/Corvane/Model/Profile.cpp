/*
 * Answers for a player by comparing the id with the signed-in player's at each call: on a match
 * the values come from Me::Player, otherwise from the fields filled from JSON.
 */
#include "Corvane/Model/Profile.h"

#include <algorithm>

#include "Corvane/Model/Me.h"
#include "Corvane/Model/Saturate.h"

namespace KW {

bool Profile::IsMe() const {
    return Me::Player.Id == Id;
}

std::string Profile::Nick() const {
    return IsMe() ? Me::Player.Nick : NickDB;
}

std::int64_t Profile::Money() const {
    return IsMe() ? Me::Player.Money : MoneyDB;
}

std::int64_t Profile::AvatarId() const {
    return IsMe() ? Me::Player.AvatarId : AvatarIdDB;
}

int Profile::Level() const {
    return IsMe() ? Me::Player.LevelNumber : _level;
}

KW::Relation Profile::Relation() const {
    return IsMe() ? KW::Relation::Me : static_cast<KW::Relation>(RelationNumber);
}

int Profile::SkillRatio() const {
    // Widened first, so that two large counts cannot overflow int.
    const std::int64_t finishes = std::int64_t{GinCount} + KnockCount;
    if (finishes == 0) {
        return 0;
    }
    const auto share = [&](int count) { return static_cast<float>(count) / static_cast<float>(finishes) * 100; };
    // The cast drops the fraction: 2 gins and 1 knock give shares of 66.7 and 33.3, so 66.
    return Saturate(static_cast<std::int64_t>(std::max(share(GinCount), share(KnockCount))));
}

} // namespace KW

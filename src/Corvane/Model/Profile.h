/*
 * Holds a player's figures as JSON delivers them and derives further values from them. JsonNames
 * binds each key to a field, and the getters choose between those fields and the live state of the
 * signed-in player. The friend checks go through Relation(), so for the signed-in player they are
 * all false.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Corvane/Model/Relation.h"
#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// A player's public profile. For the signed-in player the getters give the live values, not the server's copy.
class Profile {
public:
    std::int64_t Id = 0;
    std::string NickDB;
    std::int64_t MoneyDB = 0;
    std::int64_t AvatarIdDB = 0;
    std::string Country;
    int GinCount = 0;
    int KnockCount = 0;
    int WinCount = 0;
    int LostCount = 0;
    std::int64_t HighestWin = 0;
    std::int64_t HighestJackPot = 0;
    int UnderCutCount = 0;
    int JackPotCount = 0;
    // Cast to the Relation enum unchecked, so both must keep the same numbering; the default 0
    // reads as RequestSent.
    int RelationNumber = 0;

    JsonFields JsonNames() {
        return {{"PlayerID", Id},
                {"Nick", NickDB},
                {"Money", MoneyDB},
                {"Avatar", AvatarIdDB},
                {"LevelNum", _level},
                {"Country", Country},
                {"GinCount", GinCount},
                {"KnockCount", KnockCount},
                {"WinCount", WinCount},
                {"LostCount", LostCount},
                {"HighestWin", HighestWin},
                {"HighestJackPot", HighestJackPot},
                {"UnderCutCount", UnderCutCount},
                {"JackpotCount", JackPotCount},
                {"Relation", RelationNumber}};
    }

    bool IsMe() const;
    std::string Nick() const;
    std::int64_t Money() const;
    std::int64_t AvatarId() const;
    int Level() const;
    KW::Relation Relation() const;

    // An equal count, such as 0 and 0, gives false.
    bool IsGinner() const { return GinCount > KnockCount; }
    /// The larger of the gin and knock shares, in whole percent.
    int SkillRatio() const;

    bool IsAddFriend() const { return Relation() == KW::Relation::None; }
    bool IsAcceptFriend() const { return Relation() == KW::Relation::RespondToRequest; }
    bool IsPending() const { return Relation() == KW::Relation::RequestSent; }
    bool IsRemoveFriend() const { return Relation() == KW::Relation::Friend; }

private:
    // Read through Level(), which passes over it for the signed-in player.
    int _level = 0;
};

} // namespace KW

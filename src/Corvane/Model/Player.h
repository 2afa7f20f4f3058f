/*
 * Plain data about another player, mapped to JSON by the field list at its end; the signed-in
 * player is held by Me instead.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// Another player, as seats, table lists and leaderboards hold them.
struct Player {
    int Id = 0;
    std::string Nick;
    std::int64_t AvatarId = 0;
    std::int64_t Money = 0;
    std::int64_t FaceId = 0;
    int Level = 0;
    std::string Country;
    int Rank = 0;
    std::int64_t Xp = 0;

    JsonFields JsonNames() {
        // Both "nick" and "name" map to Nick, so a new key for an existing field belongs here as
        // an alias.
        return {{"id", Id},         {"nick", Nick},   JsonAlias("name", Nick), {"avatar", AvatarId}, {"money", Money},
                {"faceId", FaceId}, {"level", Level}, {"country", Country},    {"rank", Rank},       {"xp", Xp}};
    }
};

} // namespace KW

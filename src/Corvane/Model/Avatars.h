#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The avatar catalogue.
struct Avatars {
    /// Stands for the social network's own picture while no account is linked.
    static constexpr std::int64_t SocialPictureId = -2;

    struct Avatar {
        /// The price in chips; 0 is free.
        int Money = 0;
        int Gender = 0;
        int RequiredLevel = 0;
        std::int64_t AvatarId = 0;
        bool IsNew = false;
        /// Present when the player owns the avatar.
        std::optional<std::string> Created;

        JsonFields JsonNames() {
            return {{"chip", Money},  {"gender", Gender}, {"minlevel", RequiredLevel},
                    {"id", AvatarId}, {"isnew", IsNew},   {"created", Created}};
        }
    };

    std::vector<Avatar> List;

    /// The picker's order: the social picture, the player's current avatar, then the rest as the server lists them.
    static Avatars SortList(const Avatars& avatars);
};

} // namespace KW

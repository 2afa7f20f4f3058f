#pragma once

#include <cstdint>
#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The answer to a referral code, with the player who owns the code.
struct RedeemResult {
    bool Success = false;
    std::string ErrorCode;
    std::string ErrorMessage;
    int PlayerId = 0;
    std::int64_t AvatarId = 0;
    std::string Nick;

    JsonFields JsonNames() {
        return {{"success", Success},   {"code", ErrorCode},  {"msg", ErrorMessage},
                {"targetId", PlayerId}, {"avatar", AvatarId}, {"name", Nick}};
    }
};

/// An answer of the social endpoints that carries nothing.
struct SocialModel {
    JsonFields JsonNames() { return {}; }
};

} // namespace KW

#pragma once

#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// An error message of the game host.
struct GameNetworkError {
    int Code = 0;
    std::string Message;
    /// One of `GameNetwork::Err...`.
    int Type = 0;

    JsonFields JsonNames() { return {{"c", Code}, {"m", Message}, {"n", Type}}; }
};

} // namespace KW

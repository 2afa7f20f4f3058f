#pragma once

#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The version codes of this build, kept in `assets/Build.json`.
struct BuildSO {
    int iOSClientVersionCode = 0;
    int androidClientVersionCode = 0;

    JsonFields JsonNames() {
        return {{"iOSClientVersionCode", iOSClientVersionCode}, {"androidClientVersionCode", androidClientVersionCode}};
    }

    int ClientVersionCode() const { return androidClientVersionCode; }
};

/// The facts about this client that the servers are told.
struct R {
    /// The platform's device identifier, not the key that the game server assigns.
    static std::string DeviceKey();
    static std::string ClientVersion();
    /// 0 while the build record cannot be read.
    static int ClientVersionCode();
    static constexpr int ClientType() { return 1; }

    /// For realtime messages, where one bad value must not cost the rest.
    static constexpr JsonSettings DefaultJsonSerializerSettings() { return {.skipBadValues = true}; }
};

} // namespace KW

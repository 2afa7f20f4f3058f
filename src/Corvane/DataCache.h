#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Core/Time.h"

namespace KW {

/// One player's answer, kept for a period of game time.
template <class T>
struct DataCache {
    /// In milliseconds; 0 never keeps anything.
    const std::int64_t RefreshFrequency;
    /// Milliseconds, in whole seconds; 0 is never.
    std::int64_t LastRefreshTime = 0;
    std::optional<T> Data;
    int PlayerId = 0;

    bool NeedsRefresh(int currentPlayerId) const {
        const float age = static_cast<float>(engine::Time::Now()) * 1000 - static_cast<float>(LastRefreshTime);
        return age > static_cast<float>(RefreshFrequency) || !Data || LastRefreshTime == 0 ||
               currentPlayerId != PlayerId;
    }

    void UpdateCache(std::optional<T> data, int playerId) {
        if (RefreshFrequency != 0) {
            Data = std::move(data);
            PlayerId = playerId;
            LastRefreshTime = static_cast<std::int64_t>(engine::Time::Now()) * 1000;
        }
    }
};

} // namespace KW

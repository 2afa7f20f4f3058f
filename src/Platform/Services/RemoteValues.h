#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace engine {

struct RemoteUpdate {
    std::vector<std::string> updatedKeys;
    /// The error's name; empty when there was none.
    std::string error;
};

/// The values that the game's operators set from afar. Fetched values are seen only once they have been activated.
class RemoteValueService {
public:
    using Values = std::map<std::string, std::string>;
    enum class FetchStatus { Success, Failure, Pending };

    virtual ~RemoteValueService() = default;

    /// New values have been fetched unasked.
    Event<const RemoteUpdate&> onUpdate;

    virtual Task<> SetDefaults(Values defaults) = 0;
    /// Always asks the server. False when the fetch failed or was cancelled.
    virtual Task<bool> Fetch() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual Task<> Activate() = 0;
    virtual Values AllValues() const = 0;
};

} // namespace engine

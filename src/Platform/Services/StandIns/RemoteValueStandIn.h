#pragma once

#include "Platform/Services/RemoteValues.h"
#include "Platform/Services/StandIns/StandIn.h"

namespace engine {

class RemoteValueStandIn : public StandIn, public RemoteValueService {
public:
    /// What a fetch finds.
    Values published;

    /// Changes these values and tells the listeners, as the operators' console would.
    void PushUpdate(const Values& changes);

    Task<> SetDefaults(Values defaults) override;
    Task<bool> Fetch() override;
    FetchStatus LastFetchStatus() const override { return _status; }
    Task<> Activate() override;
    Values AllValues() const override;

private:
    Values _defaults;
    Values _fetched;
    Values _active;
    FetchStatus _status = FetchStatus::Pending;
};

} // namespace engine

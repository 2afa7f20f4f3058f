#include "Platform/Services/StandIns/RemoteValueStandIn.h"

namespace engine {

void RemoteValueStandIn::PushUpdate(const Values& changes) {
    RemoteUpdate update;
    for (const auto& [key, value] : changes) {
        published[key] = value;
        update.updatedKeys.push_back(key);
    }
    _fetched = published;
    onUpdate(update);
}

Task<> RemoteValueStandIn::SetDefaults(Values defaults) {
    _defaults = std::move(defaults);
    co_await NextFrame();
}

Task<bool> RemoteValueStandIn::Fetch() {
    const bool fetched = co_await Respond() == Conduct::Normal;
    _status = fetched ? FetchStatus::Success : FetchStatus::Failure;
    if (fetched) {
        _fetched = published;
    }
    co_return fetched;
}

Task<> RemoteValueStandIn::Activate() {
    co_await NextFrame();
    _active = _fetched;
}

RemoteValueService::Values RemoteValueStandIn::AllValues() const {
    Values values = _active;
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

} // namespace engine

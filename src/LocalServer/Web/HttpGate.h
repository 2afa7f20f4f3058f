#pragma once

#include <functional>
#include <map>
#include <string>

#include "LocalServer/Clock.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Web/HttpFault.h"
#include "LocalServer/Web/HttpListener.h"

namespace server {

/// Counts the HTTP requests, and lets each through unless a test has set a fault for its endpoint.
class HttpGate {
public:
    explicit HttpGate(Clock& clock) : _clock(clock) {}

    void Pass(const std::string& endpoint, std::function<HttpAnswer()> serve, HttpListener::Reply reply);

    void SetFault(const std::string& endpoint, HttpFault fault) { _faults[endpoint] = fault; }
    /// Serves the requests being held, too.
    void ClearFaults();
    HttpTraffic Traffic() const { return {_received, _received - _held.size(), _held.size()}; }

private:
    std::optional<HttpFault> TakeFault(const std::string& endpoint);
    void Release(std::uint64_t request);

    Clock& _clock;
    std::map<std::string, HttpFault> _faults;
    std::map<std::uint64_t, std::function<void()>> _held;
    std::uint64_t _received = 0;
};

} // namespace server

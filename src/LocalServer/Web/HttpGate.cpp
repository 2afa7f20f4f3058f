#include "LocalServer/Web/HttpGate.h"

namespace server {

void HttpGate::Pass(const std::string& endpoint, std::function<HttpAnswer()> serve, HttpListener::Reply reply) {
    const std::uint64_t request = ++_received;
    const std::optional<HttpFault> fault = TakeFault(endpoint);
    if (!fault) {
        reply(serve());
        return;
    }
    const bool answersAtOnce = fault->kind == HttpFault::Kind::ServerError || fault->kind == HttpFault::Kind::Garbage;
    if (answersAtOnce && fault->servedFirst) {
        serve();
    }
    if (fault->kind == HttpFault::Kind::ServerError) {
        reply({HttpAnswer::ServerError});
    } else if (fault->kind == HttpFault::Kind::Garbage) {
        reply({HttpAnswer::Ok, "<html>{\"neither\": [fish, nor \xff fowl"});
    } else {
        _held[request] = [serve = std::move(serve), reply = std::move(reply)] { reply(serve()); };
        if (fault->kind == HttpFault::Kind::Delay) {
            _clock.After(fault->delayMs, [this, request] { Release(request); });
        }
    }
}

std::optional<HttpFault> HttpGate::TakeFault(const std::string& endpoint) {
    for (auto& [name, fault] : _faults) {
        if (fault.count != 0 && (endpoint == name || endpoint.starts_with(name + '/'))) {
            fault.count -= fault.count > 0 ? 1 : 0;
            return fault;
        }
    }
    return std::nullopt;
}

void HttpGate::Release(std::uint64_t request) {
    if (const auto held = _held.extract(request)) {
        held.mapped()();
    }
}

void HttpGate::ClearFaults() {
    _faults.clear();
    while (!_held.empty()) {
        Release(_held.begin()->first);
    }
}

} // namespace server

#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Task.h"

namespace engine {

struct HttpRequest {
    static constexpr std::size_t DefaultSizeLimit = 8 << 20;

    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds on the engine's real-time clock; 0 waits for ever.
    double timeout = 0;
    /// A longer answer fails the request.
    std::size_t sizeLimit = DefaultSizeLimit;
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    /// Why the request failed, an error status included.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Requests over http and https, and nothing else even by redirect, with certificates checked. Main thread only.
namespace HttpClient {

/// Finishes in a later frame. A failure is an answer, never an exception.
Task<HttpResponse> Send(HttpRequest request);

bool IsWebAddress(std::string_view url);

// For whoever steps the clock, and must not let it run ahead of the network:

/// The requests that still wait for the network.
int InFlight();
/// The requests that have been given up since the start.
std::size_t TimedOut();

/// Blocks until one of them can move on or `limit` has passed, and moves them on. Their tasks resume with the next
/// frame.
void WaitForProgress(std::chrono::milliseconds limit);

} // namespace HttpClient
} // namespace engine

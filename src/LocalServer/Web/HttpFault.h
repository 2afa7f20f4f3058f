#pragma once

#include <cstdint>

namespace server {

/// A way for an endpoint to misbehave in a test.
struct HttpFault {
    enum class Kind {
        /// Serves the request after `delayMs` on the server's clock.
        Delay,
        /// Keeps the request waiting until the faults are cleared.
        Stall,
        /// Answers with status 500.
        ServerError,
        /// Answers with status 200 and a body that is neither JSON nor an archive.
        Garbage,
    };

    Kind kind = Kind::ServerError;
    std::int64_t delayMs = 0;
    /// How many requests it hits; below 0, all.
    int count = -1;
    /// For a server error or garbage: the request is served first, and only its answer is lost.
    bool servedFirst = false;
};

} // namespace server

#pragma once

#include <functional>
#include <memory>

#include "LocalServer/Web/Http.h"

namespace server {

/// The HTTP port. Its threads only parse requests and wait for their answers; the work is done elsewhere.
class HttpListener {
public:
    /// Gives a request its answer. Call it once, from any thread.
    using Reply = std::function<void(HttpAnswer)>;
    /// Called on one of the listener's threads.
    using Handler = std::function<void(HttpRequest, Reply)>;

    /// Listens on loopback; port 0 takes any free one. Throws `std::runtime_error` when the port is busy.
    HttpListener(int port, Handler handler);
    /// Requests still waiting are told that the server is going away.
    ~HttpListener();

    int Port() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace server

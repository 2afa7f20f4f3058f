#include "LocalServer/Web/HttpListener.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
/// A waiting request occupies one.
constexpr std::size_t ThreadCount = 16;
constexpr std::size_t MaxBodySize = 64 * 1024;

/// Where the listener's threads wait for answers. Replies may outlive the listener, so they share it.
struct WaitingRoom {
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
};

HttpAnswer Ask(const std::shared_ptr<WaitingRoom>& room, const HttpListener::Handler& handler, HttpRequest request) {
    const auto slot = std::make_shared<std::optional<HttpAnswer>>();
    handler(std::move(request), [room, slot](HttpAnswer answer) {
        const std::lock_guard lock(room->mutex);
        *slot = std::move(answer);
        room->changed.notify_all();
    });
    std::unique_lock lock(room->mutex);
    room->changed.wait(lock, [&] { return *slot || room->closed; });
    return std::move(*slot).value_or(HttpAnswer{HttpAnswer::Unavailable});
}

/// Web pages can reach loopback too. Their posts name an origin, and a rebound domain name shows as the host.
bool IsFromWebPage(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    const std::string name = host.substr(0, host.find(':'));
    return request.has_header("Origin") || (name != Loopback && name != "localhost");
}

} // namespace

struct HttpListener::State {
    std::shared_ptr<WaitingRoom> room = std::make_shared<WaitingRoom>();
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

HttpListener::HttpListener(int port, Handler handler) : _state(std::make_unique<State>()) {
    const auto serve = [room = _state->room, handler](const httplib::Request& request, httplib::Response& response) {
        HttpAnswer answer{HttpAnswer::Forbidden};
        if (!IsFromWebPage(request)) {
            HttpRequest parsed{request.path.substr(1)};
            if (request.method == "POST") {
                parsed.fields.insert(request.params.begin(), request.params.end());
            }
            answer = Ask(room, handler, std::move(parsed));
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    };

    httplib::Server& server = _state->server;
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(ThreadCount).release(); };
    server.Get("/.{0,200}", serve).Post("/.{0,200}", serve);
    server.set_payload_max_length(MaxBodySize).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library's default would let a second server share a busy port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    _state->port = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (_state->port < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on port {}: it is busy or not allowed", port));
    }
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

HttpListener::~HttpListener() {
    {
        const std::lock_guard lock(_state->room->mutex);
        _state->room->closed = true;
        _state->room->changed.notify_all();
    }
    _state->server.stop();
    _state->thread.join();
}

int HttpListener::Port() const {
    return _state->port;
}

} // namespace server

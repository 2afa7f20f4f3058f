#include "LocalServer/LocalServer.h"

#include <future>
#include <thread>

#include "LocalServer/Guarded.h"
#include "LocalServer/Realtime/Gateway.h"
#include "LocalServer/Web/Api.h"
#include "LocalServer/World.h"
#include "Platform/Base/Log.h"

namespace server {
namespace {

/// The longest that a free-running server sleeps, and so the latest that one of its timers fires.
constexpr Millis TickTime = 20;

/// On the port asked for; without one, on the port of the last start when it is free, and so at the same address.
std::unique_ptr<HttpListener> ListenForApi(World& world, const HttpListener::Handler& handler) {
    if (const int asked = world.options.httpPort; asked != 0) {
        return std::make_unique<HttpListener>(asked, handler);
    }
    std::unique_ptr<HttpListener> listener;
    if (const int kept = world.ports.Of(KeptPorts::Api); kept != 0) {
        try {
            listener = std::make_unique<HttpListener>(kept, handler);
        } catch (const std::runtime_error& error) {
            engine::Log::Info("Server: {}; taking another", error.what());
        }
    }
    if (!listener) {
        listener = std::make_unique<HttpListener>(0, handler);
    }
    world.ports.Keep(KeptPorts::Api, listener->Port());
    return listener;
}

} // namespace

/// The members are in the order they must start in; they stop in reverse.
struct LocalServer::Parts {
    explicit Parts(Options options);

    void Serve(HttpRequest request, HttpListener::Reply reply);
    void Step();
    /// Runs the job on the server's thread, if it has one, and waits for it.
    void Run(const std::function<void()>& job);

    World world;
    Gateway gateway{world};
    TestControls controls{world, [this](const std::function<void()>& job) { Run(job); }};
    std::unique_ptr<HttpListener> http = ListenForApi(world, std::bind_front(&Parts::Serve, this));
    std::string apiUrl = fmt::format("http://127.0.0.1:{}/", http->Port());
    std::jthread thread;
};

LocalServer::Parts::Parts(Options options) : world(std::move(options)) {
    if (!world.options.stepped) {
        thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                Guarded("serving", [&] { world.sockets.Wait(TickTime); });
                Step();
            }
        });
    }
}

void LocalServer::Parts::Serve(HttpRequest request, HttpListener::Reply reply) {
    world.sockets.Post([this, request = std::move(request), reply = std::move(reply)] {
        world.httpGate.Pass(request.endpoint, [this, request] { return ServeApi(world, apiUrl, request); }, reply);
    });
}

void LocalServer::Parts::Step() {
    const Millis now = world.options.clock();
    Guarded("serving", [&] {
        world.clock.AdvanceTo(now);
        world.sockets.RunReady();
        // What the commands have put off until they were done.
        world.clock.AdvanceTo(now);
    });
    world.sockets.Flush(now);
}

void LocalServer::Parts::Run(const std::function<void()>& job) {
    if (world.options.stepped || std::this_thread::get_id() == thread.get_id()) {
        job();
        return;
    }
    const auto task = std::make_shared<std::packaged_task<void()>>(job);
    std::future<void> done = task->get_future();
    world.sockets.Post([task] { (*task)(); });
    done.get();
}

LocalServer::LocalServer(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::ApiUrl() const {
    return _parts->apiUrl;
}

void LocalServer::Poll() {
    if (_parts->world.options.stepped) {
        _parts->Step();
    }
}

std::optional<SocketTraffic> LocalServer::Traffic(int peerPort) const {
    std::optional<SocketTraffic> traffic;
    _parts->Run([&] { traffic = _parts->world.sockets.Traffic(peerPort); });
    return traffic;
}

HttpTraffic LocalServer::Requests() const {
    HttpTraffic traffic;
    _parts->Run([&] { traffic = _parts->world.httpGate.Traffic(); });
    return traffic;
}

void LocalServer::Restart() {
    Options options = _parts->world.options;
    const int lastPlayerId = _parts->world.levers.lastPlayerId;
    _parts.reset();
    _parts = std::make_unique<Parts>(std::move(options));
    _parts->world.levers.lastPlayerId = lastPlayerId;
}

TestControls& LocalServer::Controls() {
    return _parts->controls;
}

} // namespace server

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace server {

class TestControls;

struct Options {
    /// Holds the database, `server.sqlite`. Made when it is missing.
    std::filesystem::path dataDirectory;
    /// The two values that protect the sign-in request; the client holds the same.
    std::string sharedKey;
    std::string payloadMarker;
    /// 0 takes the port of the last start on this data folder again, or any free port when that one is busy.
    int httpPort = 0;
    /// One seed gives one sequence of deals. Without one, every run differs.
    std::optional<std::uint64_t> seed;
    /// Unix time in milliseconds, never running backwards. Without one, the server follows real time.
    std::function<std::int64_t()> clock;
    /// A stepped server acts only inside `Poll`. Any other runs on a thread of its own.
    bool stepped = false;
    /// Whether house players now and then invite and befriend a player of their own accord.
    bool sociableHouse = true;
    /// Refuses every sign-in as that of a banned account.
    bool banned = false;
    /// The newest client version that the sign-in answer names; a client below it offers to update.
    int newestVersion = 0;
};

/// A version above that of every client, so that each offers to update.
constexpr int NewerThanAnyVersion = std::numeric_limits<int>::max();

/// What has crossed one realtime connection, as the server counts it.
struct SocketTraffic {
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;
    /// False once the server has closed its end, or has seen the peer close.
    bool open = true;
};

/// Counts of HTTP requests since the start: `received` = `answered` + `held`.
struct HttpTraffic {
    std::uint64_t received = 0;
    std::uint64_t answered = 0;
    /// Kept waiting by an injected delay or stall. A request counts even after its sender has given up.
    std::uint64_t held = 0;
};

/// The client's counterpart for play and tests: the HTTP API and the realtime host, on loopback only.
class LocalServer {
public:
    /// Opens the database and both ports. Throws `std::runtime_error`, with one line for the user, when it cannot.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// "http://127.0.0.1:PORT/"
    const std::string& ApiUrl() const;

    /// Does what the clock has made due, then serves the traffic that has arrived. Never blocks, and may be called
    /// any number of times in a frame. Does nothing unless the server is stepped.
    void Poll();

    /// The connection whose client end has that local port; nothing until the server has accepted it.
    std::optional<SocketTraffic> Traffic(int peerPort) const;
    HttpTraffic Requests() const;

    /// As if the process were killed and started again: every connection and held request is cut, and the server
    /// comes back at the same address with what its database holds. For tests, which find the new controls through
    /// `Controls` and keep asking after whoever signed in last.
    void Restart();

    /// For tests and the debug panel; see "LocalServer/TestControls.h". A restart replaces them.
    TestControls& Controls();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace server

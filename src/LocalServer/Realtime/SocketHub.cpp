/*
 * Accepts local TCP connections, cuts their input into frames, and sends queued output at a pace
 * that can be limited. Accepting and reading run as handlers on one asio loop, which moves only
 * inside Wait or RunReady. Write and Close just change a connection's state; Flush does the actual
 * sending, closes what is finished and reports it through onClosed. It therefore has to be called
 * regularly, or nothing leaves and no connection ends.
 */
#include "LocalServer/Realtime/SocketHub.h"

#include <map>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "Platform/Base/Log.h"

namespace server {
namespace {

using asio::ip::tcp;

// The length of the body, high byte first; it does not count these two bytes.
constexpr std::size_t HeaderSize = 2;
constexpr std::size_t ReadSize = 4096;
/// A peer that lets this much pile up has stopped reading, and is dropped.
constexpr std::size_t MaxBacklog = 1 << 20;

void Bind(tcp::acceptor& acceptor, int port) {
    acceptor.open(tcp::v4());
    // Only for taking our own port again: with it, the system could hand one free port to two servers.
    acceptor.set_option(tcp::acceptor::reuse_address(port != 0));
    // Bound to the loopback address, so only this machine can connect. Port 0 lets the system
    // choose a free one.
    acceptor.bind({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
}

} // namespace

// Held by the map and by the pending read, so it outlives its removal from the map until that read
// has ended.
struct SocketHub::Connection {
    int id;
    tcp::socket socket;
    // Refers into State::traffic. Entries of a std::map stay where they are, and none is erased.
    SocketTraffic& traffic;
    std::array<char, ReadSize> buffer;
    std::string input;
    std::string output;
    Millis lastWriteTime = 0;
    /// What a slow line may still carry, in bytes, as of `creditTime`.
    double credit = 0;
    Millis creditTime = 0;
    // Once set, no more frames are cut and no output is added, but what is queued is still sent.
    bool closing = false;
};

struct SocketHub::State {
    // Declared first and so destroyed last, after the acceptors that use it.
    asio::io_context loop;
    // Without outstanding work the loop would stop, and Wait would return at once instead of
    // waiting.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{loop.get_executor()};
    tcp::acceptor acceptor{loop};
    tcp::acceptor deadAcceptor{loop};
    int port = 0;
    // The first id is 1, which leaves 0 to mean no connection.
    int lastId = 0;
    std::map<int, std::shared_ptr<Connection>> connections;
    /// By the peer's port. An entry outlives its connection.
    std::map<int, SocketTraffic> traffic;
};

SocketHub::SocketHub(int port) : _state(std::make_unique<State>()) {
    _state->port = port;
    try {
        SetReachable(true);
    } catch (const asio::system_error& error) {
        engine::Log::Info("Server: the realtime port {} cannot be had again ({}); taking another", port,
                          error.code().message());
        // With port 0 the second attempt takes any free port, and SetReachable stores the one it
        // got. If that fails too, the exception leaves the constructor.
        _state->port = 0;
        SetReachable(true);
    }
}

// Defined here, where State is complete, as unique_ptr needs for deleting it.
SocketHub::~SocketHub() = default;

int SocketHub::Port() const {
    return _state->port;
}

int SocketHub::DeadPort() {
    // Bound once and never listening, so the port stays the same and refuses connections.
    if (!_state->deadAcceptor.is_open()) {
        Bind(_state->deadAcceptor, 0);
    }
    return _state->deadAcceptor.local_endpoint().port();
}

void SocketHub::SetReachable(bool reachable) {
    // A socket that is bound but not listening keeps the port and refuses connections.
    tcp::acceptor& acceptor = _state->acceptor;
    // Ends the pending accept, whose handler then returns without starting another. Connections
    // already accepted are untouched.
    acceptor.close();
    Bind(acceptor, _state->port);
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    // Stores the real port after a bind to 0, so that the next call takes the same one again.
    _state->port = acceptor.local_endpoint().port();
    if (reachable) {
        acceptor.listen();
        Accept();
    }
}

void SocketHub::Accept() {
    _state->acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || error == asio::error::invalid_argument) {
            return;
        }
        // Started again before the checks below, so that one failed connection does not end the
        // accepting.
        Accept();
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) {
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        // A full socket must make write_some in Drain return would_block, not stall the whole
        // loop.
        socket.non_blocking(true, error);
        const int id = ++_state->lastId;
        // The system hands out peer ports again, so counts left by an earlier connection are
        // cleared.
        SocketTraffic& traffic = _state->traffic[peer.port()] = {};
        // The read's handler cannot run inside this call, so onOpened still comes before the first
        // frame.
        Read(_state->connections[id] = std::make_shared<Connection>(id, std::move(socket), traffic));
        onOpened(id);
    });
}

void SocketHub::Read(const std::shared_ptr<Connection>& connection) {
    const auto onRead = [this, connection](std::error_code error, std::size_t size) {
        // The peer's hanging up arrives as an error too. With the output cleared and closing set,
        // the next Flush removes the connection.
        if (error || !connection->socket.is_open()) {
            connection->output.clear();
            connection->closing = true;
            return;
        }
        connection->traffic.bytesReceived += size;
        connection->input.append(connection->buffer.data(), size);
        // The bytes are already copied to the input, so the buffer is free for the next read.
        Read(connection);
        CutFrames(*connection);
    };
    connection->socket.async_read_some(asio::buffer(connection->buffer), onRead);
}

void SocketHub::CutFrames(Connection& connection) {
    std::string_view rest = connection.input;
    // Checked on each round, because onFrame may close this very connection.
    while (!connection.closing && rest.size() >= HeaderSize) {
        // Bytes 0x01 and 0x2C give 256 + 44 = 300. Without the casts, a byte from 0x80 up could
        // count as negative.
        const std::size_t size = static_cast<unsigned char>(rest[0]) << 8 | static_cast<unsigned char>(rest[1]);
        if (rest.size() < HeaderSize + size) {
            break;
        }
        // The body is a view into the input, and holds only during the call.
        onFrame(connection.id, rest.substr(HeaderSize, size));
        rest.remove_prefix(HeaderSize + size);
    }
    // Keeps an unfinished frame for the next read: of 10 bytes with one frame of 2 + 5, the first
    // 7 go and 3 stay. A closing connection loses everything.
    connection.input.erase(0, connection.closing ? std::string::npos : connection.input.size() - rest.size());
}

void SocketHub::Post(std::function<void()> job) {
    // The job runs in a later Wait or RunReady, never inside this call.
    asio::post(_state->loop, std::move(job));
}

void SocketHub::Wait(Millis limit) {
    _state->loop.run_one_for(std::chrono::milliseconds(limit));
}

void SocketHub::RunReady() {
    _state->loop.poll();
}

void SocketHub::Flush(Millis now) {
    auto& connections = _state->connections;
    for (auto next = connections.begin(); next != connections.end();) {
        if (Drain(*next->second, now)) {
            ++next;
            continue;
        }
        const std::shared_ptr<Connection> finished = next->second;
        // Removed before onClosed, so that a Write or Close from there no longer finds it; the
        // copy above keeps it alive meanwhile.
        connections.erase(next);
        std::error_code ignored;
        finished->socket.close(ignored);
        finished->traffic.open = false;
        onClosed(finished->id);
        // The others may just have been told.
        next = connections.begin();
    }
}

bool SocketHub::Drain(Connection& connection, Millis now) {
    const std::size_t most = Allowance(connection, now);
    if (!connection.output.empty() && most > 0) {
        std::error_code error;
        const std::size_t written = connection.socket.write_some(asio::buffer(connection.output, most), error);
        connection.output.erase(0, written);
        connection.traffic.bytesSent += written;
        connection.lastWriteTime = now;
        connection.credit -= static_cast<double>(written);
        // A full socket is no failure while the connection is open: the rest waits for the next
        // Flush. A closing one is given up instead, so that a peer who does not read cannot hold
        // it.
        const bool stuck = error == asio::error::would_block && !connection.closing;
        if ((error && !stuck) || connection.output.size() > MaxBacklog) {
            return false;
        }
    }
    return !connection.closing || !connection.output.empty();
}

std::size_t SocketHub::Allowance(Connection& connection, Millis now) const {
    std::size_t most = connection.output.size();
    if (bytesPerTick > 0) {
        // One write for each value of `now`: with 500 bytes queued and a limit of 200, the first
        // call allows 200 and a second at the same time allows 0. Flush can thus start over
        // without sending twice.
        most = connection.lastWriteTime == now ? 0 : std::min<std::size_t>(most, bytesPerTick);
    }
    if (bytesPerSecond > 0) {
        // Never more than a second's worth at once, however long the line has been idle.
        const double earned = static_cast<double>(bytesPerSecond) * static_cast<double>(now - connection.creditTime);
        // At 1000 bytes a second, a credit of 100 grows to 350 in 250 ms; writing 300 then leaves
        // 50.
        connection.credit = std::min(connection.credit + earned / Second, static_cast<double>(bytesPerSecond));
        // Drain charges for writes even while no limit is set, so the credit may be below zero,
        // which must not be converted to an unsigned size.
        most = std::min(most, static_cast<std::size_t>(std::max(connection.credit, 0.0)));
    }
    // Moved on even without a limit, so that time spent unlimited earns no credit.
    connection.creditTime = now;
    return most;
}

void SocketHub::Write(int connection, std::string_view bytes) {
    const auto found = _state->connections.find(connection);
    if (found != _state->connections.end() && !found->second->closing) {
        found->second->output += bytes;
    }
}

void SocketHub::Close(int connection) {
    if (const auto found = _state->connections.find(connection); found != _state->connections.end()) {
        // The socket is closed later, in Flush, so onClosed never runs inside the caller's own
        // work.
        found->second->closing = true;
    }
}

std::optional<SocketTraffic> SocketHub::Traffic(int peerPort) const {
    const auto found = _state->traffic.find(peerPort);
    return found == _state->traffic.end() ? std::nullopt : std::optional(found->second);
}

} // namespace server

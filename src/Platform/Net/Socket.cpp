#include "Platform/Net/Socket.h"

#include <array>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "Platform/Base/Log.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"

namespace engine {
namespace {

using asio::ip::tcp;

/// Neither direction keeps more than this: reading pauses, and a peer that takes nothing is given up.
constexpr std::size_t LargestBacklog = 4 << 20;
constexpr std::size_t ChunkSize = 16 << 10;
/// How long a closed connection waits for its last bytes to leave and for the peer to close too.
constexpr double LingerSeconds = 5;
/// A quiet connection is probed after this long, then every few seconds, and given up after the last probe fails.
constexpr int KeepAliveIdleSeconds = 30;
constexpr int KeepAliveProbeSeconds = 5;
constexpr int KeepAliveProbes = 4;

/// Never destroyed: that would wait for a name look-up that is still under way.
asio::io_context& Context() {
    [[clang::no_destroy]] static asio::io_context context;
    return context;
}

} // namespace

class Socket::Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Stage { Connecting, Open, Closing, Ended };

    Stage stage = Stage::Connecting;
    SocketTraffic traffic;
    std::string inbox;

    void Connect(const std::string& host, int port) {
        asio::error_code notNumeric;
        const asio::ip::address address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric) {
            ConnectTo({tcp::endpoint(address, static_cast<std::uint16_t>(port))});
            return;
        }
        _resolver.async_resolve(host, std::to_string(port),
                                [self = shared_from_this()](asio::error_code error, const auto& found) {
                                    if (self->MayGoOn(error)) {
                                        self->ConnectTo({found.begin(), found.end()});
                                    }
                                });
    }

    void Write(std::string_view bytes) {
        if (stage == Stage::Open) {
            traffic.bytesWritten += bytes.size();
            _outbox += bytes;
            Send();
        }
    }

    /// Closing the descriptor outright, with bytes still unread, would reset the connection and lose the last writes.
    void Close() {
        if (stage != Stage::Open) {
            End();
            return;
        }
        stage = Stage::Closing;
        _closeDeadline = Time::Real() + LingerSeconds;
        Send();
    }

    void Pump() {
        if (stage == Stage::Open || stage == Stage::Closing) {
            Send();
            Receive();
        }
        if (stage == Stage::Closing) {
            inbox.clear();
            if (Time::Real() > _closeDeadline) {
                End();
            }
        }
    }

    /// Connecting, the socket becomes writable once the connection stands or fails.
    NetworkWatch::Descriptor Watched() {
        return {_socket.is_open() ? static_cast<int>(_socket.native_handle()) : -1,
                stage == Stage::Connecting || !_outbox.empty()};
    }

    void End() {
        stage = Stage::Ended;
        _resolver.cancel();
        asio::error_code ignored;
        _socket.close(ignored);
    }

private:
    void ConnectTo(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(_socket, endpoints, [self = shared_from_this()](asio::error_code error, const auto&) {
            if (self->MayGoOn(error)) {
                self->Open();
            }
        });
    }

    bool MayGoOn(asio::error_code error) {
        if (error && stage == Stage::Connecting) {
            Log::Info("A connection failed: {}", error.message());
            End();
        }
        return stage == Stage::Connecting;
    }

    void Open() {
        asio::error_code ignored;
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
        KeepAlive();
        traffic.localPort = _socket.local_endpoint(ignored).port();
        stage = Stage::Open;
    }

    /// Lets the system notice a peer that has gone without closing, such as one whose machine lost its network.
    void KeepAlive() {
        asio::error_code ignored;
        _socket.set_option(tcp::socket::keep_alive(true), ignored);
#ifdef TCP_KEEPIDLE
        // The system's own pace would take two hours to begin.
        const auto set = [this](int option, int value) {
            ::setsockopt(_socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
        };
        set(TCP_KEEPIDLE, KeepAliveIdleSeconds);
        set(TCP_KEEPINTVL, KeepAliveProbeSeconds);
        set(TCP_KEEPCNT, KeepAliveProbes);
#endif
    }

    void Send() {
        asio::error_code error;
        while (!_outbox.empty() && !error) {
            _outbox.erase(0, _socket.write_some(asio::buffer(_outbox), error));
        }
        // After a failed write the peer's last words may still be unread, so it is `Receive` that notices the end.
        if (error && error != asio::error::would_block) {
            _outbox.clear();
        }
        if (_outbox.size() > LargestBacklog) {
            End();
        } else if (stage == Stage::Closing && _outbox.empty()) {
            _socket.shutdown(tcp::socket::shutdown_send, error);
        }
    }

    void Receive() {
        std::array<char, ChunkSize> chunk;
        asio::error_code error;
        while (!error && inbox.size() < LargestBacklog) {
            const std::size_t count = _socket.read_some(asio::buffer(chunk), error);
            inbox.append(chunk.data(), count);
            traffic.bytesReceived += count;
        }
        if (error && error != asio::error::would_block) {
            End();
        }
    }

    tcp::resolver _resolver{Context()};
    tcp::socket _socket{Context()};
    std::string _outbox;
    double _closeDeadline = 0;
};

std::vector<std::shared_ptr<Socket::Connection>>& Socket::Connections() {
    [[clang::no_destroy]] static auto connections = [] {
        MainLoop::On(MainLoop::Phase::Poll).Add(nullptr, [] { Poll(); });
        MainLoop::On(MainLoop::Phase::Shutdown).Add(nullptr, [] {
            for (const auto& connection : Connections()) {
                connection->End();
            }
            Poll();
        });
        return std::vector<std::shared_ptr<Connection>>();
    }();
    return connections;
}

Socket::Socket(const std::string& host, int port) : _connection(std::make_shared<Connection>()) {
    Connections().push_back(_connection);
    _connection->Connect(host, port);
}

Socket::~Socket() {
    _connection->Close();
}

Socket::State Socket::GetState() const {
    if (!_connection->inbox.empty()) {
        return State::Available;
    }
    switch (_connection->stage) {
    case Connection::Stage::Connecting:
        return State::Connecting;
    case Connection::Stage::Open:
        return State::Connected;
    default:
        return State::Disconnected;
    }
}

void Socket::Write(std::string_view bytes) {
    _connection->Write(bytes);
}

std::size_t Socket::Read(std::span<char> into) {
    const std::size_t count = _connection->inbox.copy(into.data(), into.size());
    _connection->inbox.erase(0, count);
    return count;
}

void Socket::Poll() {
    Context().restart();
    Context().poll();
    std::erase_if(Connections(), [](const auto& connection) {
        connection->Pump();
        return connection->stage == Connection::Stage::Ended;
    });
}

void Socket::AddDescriptors(std::vector<NetworkWatch::Descriptor>& descriptors) {
    for (const auto& connection : Connections()) {
        if (const NetworkWatch::Descriptor watched = connection->Watched(); watched.descriptor >= 0) {
            descriptors.push_back(watched);
        }
    }
}

std::vector<SocketTraffic> Socket::Traffic() {
    std::vector<SocketTraffic> all;
    for (const auto& connection : Connections()) {
        if (connection->stage != Connection::Stage::Ended) {
            all.push_back(connection->traffic);
            all.back().inTransition = connection->stage != Connection::Stage::Open;
        }
    }
    return all;
}

} // namespace engine

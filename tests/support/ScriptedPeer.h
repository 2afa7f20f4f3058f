#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

/// The far end of a TCP connection on loopback, worked step by step by a test. It refuses connections until `Listen`.
/// A step that gets no answer in good time throws.
class ScriptedPeer {
public:
    ScriptedPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        Require(bind(_listener, reinterpret_cast<sockaddr*>(&address), size) == 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer() {
        Drop();
        close(_listener);
    }

    int Port() const { return _port; }
    void Listen() const { Require(listen(_listener, SOMAXCONN) == 0); }

    /// Takes the next connection in place of the present one.
    void Accept() {
        Drop();
        AwaitReadable(_listener);
        _connection = accept(_listener, nullptr, nullptr);
        const int on = 1;
        setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void Write(std::string_view bytes) const {
        Require(send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes));
    }

    /// Fewer bytes only when the other end has closed.
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t have = 0;
        while (have < count) {
            AwaitReadable(_connection);
            const ssize_t got = recv(_connection, bytes.data() + have, count - have, 0);
            if (got <= 0) {
                break;
            }
            have += got;
        }
        return bytes.substr(0, have);
    }

    /// The body of the next frame, or nothing when the other end has closed.
    std::optional<std::string> ReadFrame() const {
        const std::string header = Read(2);
        if (header.size() < 2) {
            return std::nullopt;
        }
        return Read(static_cast<unsigned char>(header[0]) << 8 | static_cast<unsigned char>(header[1]));
    }

    void Drop() {
        if (_connection >= 0) {
            close(_connection);
        }
        _connection = -1;
    }

private:
    static void Require(bool succeeded) {
        if (!succeeded) {
            throw std::runtime_error("The scripted peer's step failed");
        }
    }

    static void AwaitReadable(int descriptor) {
        constexpr int PatienceMilliseconds = 60'000;
        pollfd wanted{descriptor, POLLIN, 0};
        Require(poll(&wanted, 1, PatienceMilliseconds) == 1);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _connection = -1;
    int _port = 0;
};

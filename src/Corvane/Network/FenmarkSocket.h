#pragma once

#include <optional>

#include "Corvane/Prelude.h"
#include "Platform/Net/Socket.h"

namespace KW {

/// The realtime connection's hold on a platform socket. Every operation is safe while there is none.
class FenmarkSocket {
public:
    enum class StateEnum { Disconnected = -2, Connecting = -1, Connected = 0, Available = 1 };

    /// Closes the socket before, if there is one.
    void Connect(const std::string& host, int port) { _socket.emplace(host, port); }
    void Close() { _socket.reset(); }

    StateEnum State() const;
    void Write(std::string_view bytes);
    /// The number of bytes copied. What does not fit stays for the next read.
    int Read(std::span<char> into);

private:
    std::optional<Socket> _socket;
};

} // namespace KW

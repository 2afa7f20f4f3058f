#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/Watch.h"

namespace engine {

/// What has crossed one connection, as this end counts it.
struct SocketTraffic {
    /// 0 until the connection stands.
    int localPort = 0;
    std::uint64_t bytesWritten = 0;
    /// Taken off the network, whether or not the socket's owner has read them yet.
    std::uint64_t bytesReceived = 0;
    /// Connecting, or closed here and waiting for the peer to close too.
    bool inTransition = false;
};

/// A TCP connection that never blocks. Writes leave at once; everything else moves only in `Poll`, which the main
/// loop calls at the start of each frame. Main thread only.
class Socket {
public:
    enum class State {
        Connecting,
        Connected,
        /// Received bytes are waiting. A drop shows only after they have been read.
        Available,
        Disconnected,
    };

    /// Starts connecting. A name is resolved off the main thread.
    Socket(const std::string& host, int port);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    /// Closes. What was written is still delivered.
    ~Socket();

    State GetState() const;
    /// Does nothing unless the connection stands.
    void Write(std::string_view bytes);
    /// Moves as many waiting bytes as fit, and says how many.
    std::size_t Read(std::span<char> into);

    // For whoever steps the clock, and must not let it run ahead of the network:

    /// Moves every connection on. May be called any number of times between frames.
    static void Poll();
    /// One entry for each connection that has not ended. One has settled when it is not in transition and its peer is
    /// open and counts the same bytes.
    static std::vector<SocketTraffic> Traffic();
    /// Adds what to watch for the connections to move on.
    static void AddDescriptors(std::vector<NetworkWatch::Descriptor>& descriptors);

private:
    class Connection;

    static std::vector<std::shared_ptr<Connection>>& Connections();

    std::shared_ptr<Connection> _connection;
};

} // namespace engine

/*
 * Connects a Socket to a scripted peer in the same process and checks that neither side loses
 * bytes when the other one closes. Nothing moves unless the sockets are polled, so the tests poll
 * until the state they need is reached.
 */
#include <future>

#include "support/EngineTest.h"
#include "support/PollSockets.h"
#include "support/ScriptedPeer.h"

using engine::Socket;

class SocketTest : public EngineTest {
protected:
    // The peer listens first because the socket needs its port, and accepts once the socket is no
    // longer in transition.
    SocketTest() {
        peer.Listen();
        socket.emplace("localhost", peer.Port());
        PollSocketsUntil(NoSocketInTransition);
        peer.Accept();
    }

    ScriptedPeer peer;
    std::optional<Socket> socket;
};

TEST_F(SocketTest, ShowsADropOnlyAfterTheLastByteIsRead) {
    peer.Write("hello");
    peer.Drop();
    // The connection is over by now, but its five bytes are still unread.
    PollSocketsUntil([] { return Socket::Traffic().empty(); });

    std::string heard;
    while (socket->GetState() == Socket::State::Available) {
        // Room for two bytes makes "hello" take three reads, with the state checked before each.
        std::array<char, 2> room{};
        heard.append(room.data(), socket->Read(room));
    }
    EXPECT_EQ(heard, "hello");
    EXPECT_EQ(socket->GetState(), Socket::State::Disconnected);
}

TEST_F(SocketTest, DeliversEverythingWrittenBeforeClosing) {
    const std::string bytes(4 << 20, 'x');
    // Closing a TCP socket with unread input can reset the connection and lose output that is
    // still on its way.
    peer.Write("never read");
    socket->Write(bytes);
    EXPECT_EQ(Socket::Traffic().at(0).bytesWritten, bytes.size());
    socket.reset();

    // The peer reads on its own thread while this one polls. It asks for one byte too many, so a
    // surplus would show.
    auto heard = std::async(std::launch::async, [&] {
        const std::size_t count = peer.Read(bytes.size() + 1).size();
        peer.Drop();
        return count;
    });
    PollSocketsUntil([] { return Socket::Traffic().empty(); });
    EXPECT_EQ(heard.get(), bytes.size());
}

/*
 * Forwards state queries, writes and reads to the socket it holds, and answers by itself when
 * there is none: the state is then Disconnected, writes are dropped and reads give zero bytes.
 */
#include "Corvane/Network/FenmarkSocket.h"

namespace KW {

FenmarkSocket::StateEnum FenmarkSocket::State() const {
    switch (_socket ? _socket->GetState() : Socket::State::Disconnected) {
    case Socket::State::Connecting:
        return StateEnum::Connecting;
    case Socket::State::Connected:
        return StateEnum::Connected;
    case Socket::State::Available:
        return StateEnum::Available;
    case Socket::State::Disconnected:
        break;
    }
    return StateEnum::Disconnected;
}

void FenmarkSocket::Write(std::string_view bytes) {
    if (_socket) {
        _socket->Write(bytes);
    }
}

int FenmarkSocket::Read(std::span<char> into) {
    return _socket ? static_cast<int>(_socket->Read(into)) : 0;
}

} // namespace KW

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "LocalServer/Realtime/Protocol.h"

namespace server {

class Table;
struct World;

/// Admits realtime connections, and hands each command to the part of the server that it is for.
class Gateway {
public:
    /// Starts listening to the world's sockets.
    explicit Gateway(World& world);

private:
    void OnOpened(int connection);
    void OnFrame(int connection, std::string_view body);
    void OnClosed(int connection);

    void Admit(int connection, const Dynamic& handshake);
    void Dispatch(int playerId, const Dynamic& message);
    void OnGet(int playerId, const Dynamic& message);
    void OnUpdate(int playerId, const Dynamic& message);
    void OnTableMessage(int playerId, const Dynamic& message);
    /// What gifts and avatars may not spend.
    std::int64_t BetKept(int playerId);
    /// Charges for the gift and shows it, or tells the giver that it is out of reach.
    void OnGift(Table& table, int playerId, int giftId);
    void OnPlayerEvent(int playerId, const Dynamic& message);

    World& _world;
    /// Handshakes that came while the server was silent, by connection. A hung server reads them once it wakes.
    std::map<int, Dynamic> _heldHandshakes;
};

} // namespace server

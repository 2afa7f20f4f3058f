#pragma once

#include "Corvane/Util/Dynamic.h"
#include "Game/Scripts/Table/TableData.h"

/// Reads a snapshot for one player. It never fails: what is absent takes its default.
class TableDataConverter {
public:
    explicit TableDataConverter(std::int64_t playerId) : _playerId(playerId) {}

    TableData Read(const KW::Dynamic& message) const;

private:
    std::optional<int> FindOwnSeat(const KW::ValueList& seats) const;

    std::int64_t _playerId;
};

/// Reads a game update for the player in one of the server's seats.
class TableUpdateDataConverter {
public:
    explicit TableUpdateDataConverter(int playerSeatIndex) : _playerSeatIndex(playerSeatIndex > 0 ? 1 : 0) {}

    TableUpdateData Read(const KW::Dynamic& message) const;
    /// From the server's seat number to the side.
    int ConvertSeatIndex(int index) const;
    /// The groups' cards, with a gap between each two groups.
    static std::vector<int> FlattenNestedList(const KW::ValueList& nestedList);

private:
    void ReadEndOfHand(const KW::Dynamic& message, TableUpdateData& update) const;

    int _playerSeatIndex;
};

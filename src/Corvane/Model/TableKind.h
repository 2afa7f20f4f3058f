#pragma once

namespace KW {

/// The rules of a table, as the bits that table lists, invitations and the create-table command share.
struct TableKind {
    static constexpr int StraightGinBit = 1;
    static constexpr int PrivateBit = 2;
    static constexpr int RushBit = 4;
    static constexpr int JokerBit = 8;

    int Flag = 0;

    bool StraightGin() const { return (Flag & StraightGinBit) != 0; }
    bool Private() const { return (Flag & PrivateBit) != 0; }
    bool Rush() const { return (Flag & RushBit) != 0; }
    bool Joker() const { return (Flag & JokerBit) != 0; }
};

} // namespace KW

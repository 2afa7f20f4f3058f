#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Corvane/Model/Player.h"
#include "Game/Scripts/Table/FinishingType.h"

// What the server says about a table, as the local player sees it. The values of the enumerations are the server's.

/// Once a message has been read, its seats and turns are these.
inline constexpr int PlayerSide = 0;
inline constexpr int OpponentSide = 1;

enum class TableFlagType { StraightGin = 1, Private = 2, Rush = 4, Joker = 8 };

enum class TableState { None = -1, WaitingPlayers, WaitingOperatorStart, WaitingTimerStart, Playing };

enum class TableAction {
    None = 0,
    PickFromDeck = 1,
    PickFromThrowZone = 2,
    ThrowCard = 3,
    Finish = 5,
    SetTurn = 8,
    CardOrder = 9,
    Pass = 10,
    Ready = 11,
    NewGame = 12,
    Refresh = 14,
};

/// How a hand's opening has gone.
namespace PassBit {
inline constexpr int Player = 1 << PlayerSide;
inline constexpr int Opponent = 1 << OpponentSide;
inline constexpr int UpCardTaken = 4;
} // namespace PassBit

/// A snapshot: all that is needed to lay the table out anew. Times are seconds.
struct TableData {
    static constexpr int TurnSeconds = 20;

    int Id = 0;
    /// The server's number of the player's seat.
    int PlayerSeatIndex = 0;
    /// Nothing when the player does not sit here.
    std::optional<KW::Player> PlayerSeat;
    /// An empty seat has an id of 0 or less.
    std::optional<KW::Player> OpponentSeat;
    int PlayerNewScore = 0;
    int OpponentNewScore = 0;
    std::int64_t TableBet = 0;
    /// The score that wins the match.
    int TableScore = 0;
    int LobbyId = 0;
    bool IsPrivate = false;
    std::int64_t Jackpot = 0;
    bool Straight = false;
    bool Joker = false;
    bool Rush = false;
    /// The stock's top card.
    int LastCardInDeck = 0;
    int TotalCardsInDeck = 0;
    int RemainingCardsInDeck = 0;
    std::vector<int> PlayerHandCards;
    std::vector<int> DiscardedCards;
    int TurnDefaultTime = 0;
    int WhoisTurn = PlayerSide;
    int PassFlag = 0;
    TableState GameState = TableState::WaitingPlayers;
    float RemainingTime = 0;
    float RushTableTime = 0;
};

/// One thing that has happened at the table. Times are seconds.
struct TableUpdateData {
    // A list of end cards holds the melds with a gap between each two, then the mark, then the deadwood.
    static constexpr int MeldGap = -1;
    static constexpr int DeadwoodMark = -2;

    TableAction Action = TableAction::None;
    int RemainingCardsInDeck = 0;
    int LastCardInDeck = 0;
    int CardNoToDiscard = 0;
    int WhoisTurn = 0;
    float RemainingTime = 0;
    /// Who acted; meaningful only with `NamesActor`.
    int Played = 0;
    bool NamesActor = false;

    // Only the report of a hand's end has the rest.
    /// It says how the hand ended, who ended it and who won.
    bool IsWholeReport = false;
    ::FinishingType FinishingType{};
    int FinisherIndex = 0;
    int WinnerIndex = 0;
    int CardToBeFinishedWith = 0;
    int PlayerNewScore = 0;
    int OpponentNewScore = 0;
    /// Above 0 when the match has ended.
    std::int64_t EarnedMoney = 0;
    std::int64_t EarnedJackpot = 0;
    /// By side.
    std::array<std::vector<int>, 2> EndCards;
    /// The finisher's end cards, with the laid-off cards in the melds that they extend.
    std::vector<int> LayOffs;
    float RushTableTime = 0;
};

/*
 * Turns the server's loosely typed messages into a table snapshot or a single update, seen from
 * the local player's side. The server numbers the seats 0 and 1, so the snapshot reader first
 * finds the player's seat by id and then converts scores, turn and pass flags relative to it. The
 * update reader does not search for the seat: it takes the number at construction and relies on an
 * earlier snapshot for it. Many absent numbers become -1, which keeps them apart from a real 0.
 * The end of a hand also yields flat card lists, in which negative markers separate the groups.
 */
#include "Game/Scripts/Table/TableDataConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Corvane/ToModel.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"

using namespace KW;

namespace {

constexpr int SeatCount = 2;
constexpr size_t LargestHand = 11;
constexpr int PlainDeck = 52;
constexpr int JokerDeck = 54;
constexpr int Absent = -1;

int IntOr(const Value& value, int fallback) {
    return value.IsNull() ? fallback : value.ToInt();
}

std::int64_t LongOr(const Value& value, std::int64_t fallback) {
    return value.IsNull() ? fallback : value.ToLong();
}

// Tests the server's raw number, before any conversion to a side. An absent seat falls back to -1
// and fails.
bool IsSeat(const Value& value) {
    const std::int64_t seat = LongOr(value, Absent);
    return seat >= 0 && seat < SeatCount;
}

// For a player in seat 1 the two seats swap: 0 becomes 1 and 1 becomes 0. An absent seat of -1
// then becomes 0, which looks like the player's side, so whether a seat was named must be asked of
// IsSeat. The sum is made in 64 bits because the largest int plus 1 would overflow.
int SideOf(int seat, int ownSeat) {
    return ownSeat <= 0 ? seat : static_cast<int>((std::int64_t{seat} + 1) % SeatCount);
}

/// The whole seconds in a time given in milliseconds.
float Seconds(const Value& milliseconds) {
    constexpr double Limit = std::numeric_limits<int>::max();
    const double rounded = std::nearbyint(milliseconds.ToFloat());
    // Converting a NaN or an out-of-range double to int is undefined behaviour, so NaN becomes 0
    // and the rest is clamped first. The division then drops the fraction: 19999 ms gives 19 s.
    const int whole = std::isnan(rounded) ? 0 : static_cast<int>(std::clamp(rounded, -Limit, Limit));
    const int seconds = whole / 1000;
    return static_cast<float>(seconds);
}

template <class Record>
void ReadScores(const Value& scores, int ownSeat, Record& record) {
    // With fewer than two scores the record keeps its defaults. For ownSeat 1, scores of 30 and 45
    // give the player 45 and the opponent 30.
    if (const ValueList& bySeat = scores.Items(); bySeat.size() >= SeatCount) {
        record.PlayerNewScore = bySeat[ownSeat].ToInt();
        record.OpponentNewScore = bySeat[1 - ownSeat].ToInt();
    }
}

std::optional<Player> ReadSeat(const ValueList& seats, int index) {
    // A seat beyond the list, or one that is not an object, counts as nobody.
    const Dynamic* seat = index < std::ssize(seats) ? seats[index].AsDynamic() : nullptr;
    if (!seat) {
        return std::nullopt;
    }
    auto player = ToModel<Player>(*seat);
    player.Nick = (*seat)["name"].ToString();
    return player;
}

// The pass bits are numbered by seat, so for seat 1 a lone pass must change owner: 1 ^ 3 gives 2,
// and 2 ^ 3 gives 1. Other values, such as both passed (3) or the up card taken (4), mean the same
// from either seat and stay as they are.
int ConvertPassFlag(int flags, int ownSeat) {
    const bool oneHasPassed = flags == PassBit::Player || flags == PassBit::Opponent;
    return ownSeat == 1 && oneHasPassed ? flags ^ (PassBit::Player | PassBit::Opponent) : flags;
}

void ReadGame(const Dynamic& table, const Dynamic& game, TableData& data) {
    // The flags are bits of one number: 5 is StraightGin and Rush together.
    const auto has = [flags = game.ToInt("tf")](TableFlagType flag) { return (flags & static_cast<int>(flag)) != 0; };
    ReadScores(game["scs"], data.PlayerSeatIndex, data);
    data.TableBet = table["params"]["bet"].ToLong();
    data.TableScore = game.ToInt("tsc");
    data.LobbyId = table["lobby"]["id"].ToInt();
    data.Jackpot = game.ToLong("jackpot");
    data.IsPrivate = has(TableFlagType::Private);
    data.Straight = has(TableFlagType::StraightGin);
    data.Joker = has(TableFlagType::Joker);
    data.Rush = has(TableFlagType::Rush);
    data.LastCardInDeck = game.ToInt("ns");
    data.TotalCardsInDeck = data.Joker ? JokerDeck : PlainDeck;
    data.RemainingCardsInDeck = game.ToInt("sc");
    data.DiscardedCards = game.ToIntList("thrown");
    data.TurnDefaultTime = TableData::TurnSeconds;
    data.WhoisTurn = SideOf(table.ToInt("turn"), data.PlayerSeatIndex);
    data.PassFlag = ConvertPassFlag(game.ToInt("pf"), data.PlayerSeatIndex);
    // The fallback is TableState::None; a fallback of 0 would read as WaitingPlayers.
    data.GameState = static_cast<TableState>(IntOr(table["state"], Absent));
    data.RemainingTime = Seconds(table["rem"]);
}

void ReadBoard(const Dynamic& board, TableData& data) {
    data.PlayerHandCards = board.ToIntList("cards");
    if (data.PlayerHandCards.size() > LargestHand) {
        engine::Log::Warning("The server sent a hand of {} cards; {} are shown.", data.PlayerHandCards.size(),
                             LargestHand);
        data.PlayerHandCards.resize(LargestHand);
    }
    data.RushTableTime = Seconds(board["trem"]);
}

// Melds 1 2 3 and 4 5 6 with deadwood 7 give 1 2 3 -1 4 5 6 -2 7. The mark is added even when
// there are no melds or no deadwood, so a reader can always split the list there.
std::vector<int> ReadEndCards(const Dynamic& report, int seat) {
    std::vector<int> cards = TableUpdateDataConverter::FlattenNestedList(report[fmt::format("per{}", seat)].Items());
    cards.push_back(TableUpdateData::DeadwoodMark);
    std::ranges::copy(report.ToIntList(fmt::format("dw{}", seat)), std::back_inserter(cards));
    return cards;
}

// Each entry of "mv" maps a card to the number of the meld it joins, and "mvp" gives its place in
// that meld. The list is taken by value, so the caller's end cards stay without the lay-offs.
std::vector<int> WithLayOffs(std::vector<int> cards, const Dynamic& report) {
    for (const auto& [key, meld] : report["mv"].Entries()) {
        const auto card = engine::ParseNumber<int>(key);
        if (!card) {
            engine::Log::Warning("A lay-off names no card: {}", key);
            continue;
        }
        auto start = cards.begin();
        // Skips as many gaps as the meld's number. In 1 2 3 -1 4 5 6 -2 7, meld 1 starts at the 4,
        // and card 8 at place 3 goes in just before the -2. The search starts anew for each card,
        // as an insertion invalidates iterators and moves the later melds.
        for (int gaps = 0; gaps < meld.ToInt() && start != cards.end(); ++start) {
            gaps += *start == TableUpdateData::MeldGap ? 1 : 0;
        }
        // The clamp keeps the insertion inside the list; a meld number beyond the last gap leaves
        // `start` at the end, and the card is appended.
        const auto position = std::clamp<std::ptrdiff_t>(report["mvp"][key].ToInt(), 0, cards.end() - start);
        cards.insert(start + position, *card);
    }
    return cards;
}

} // namespace

TableData TableDataConverter::Read(const Dynamic& message) const {
    TableData data;
    if (const Dynamic* table = message.ToDynamic("table")) {
        data.Id = table->ToInt("id");
        const ValueList& seats = (*table)["seats"].Items();
        const std::optional<int> ownSeat = FindOwnSeat(seats);
        // For someone who does not sit here, the result has only the table's id; the game and the
        // board are not read.
        if (!ownSeat) {
            return data;
        }
        data.PlayerSeatIndex = *ownSeat;
        data.PlayerSeat = ReadSeat(seats, *ownSeat);
        data.OpponentSeat = ReadSeat(seats, 1 - *ownSeat);
        if (const Dynamic* game = table->ToDynamic("game")) {
            ReadGame(*table, *game, data);
        }
    }
    ReadBoard(message["board"].Entries(), data);
    return data;
}

std::optional<int> TableDataConverter::FindOwnSeat(const ValueList& seats) const {
    std::optional<int> ownSeat;
    // Only the first two seats are searched, so 1 minus the result is always the other seat's
    // number.
    for (int i = 0; i < SeatCount && i < std::ssize(seats); ++i) {
        if (LongOr(seats[i]["id"], Absent) == _playerId) {
            ownSeat = i;
        }
    }
    return ownSeat;
}

TableUpdateData TableUpdateDataConverter::Read(const Dynamic& message) const {
    TableUpdateData update;
    update.Action = static_cast<TableAction>(message.ToInt("action"));
    update.RemainingCardsInDeck = IntOr(message["sc"], Absent);
    update.LastCardInDeck = IntOr(message["ns"], Absent);
    update.CardNoToDiscard = IntOr(message["card"], Absent);
    update.WhoisTurn = ConvertSeatIndex(IntOr(message["turn"], Absent));
    update.RemainingTime = Seconds(message["rem"]);
    update.Played = ConvertSeatIndex(IntOr(message["played"], Absent));
    update.NamesActor = IsSeat(message["played"]);
    // The presence of "fn" marks the end of a hand; without it the rest of the update keeps its
    // defaults.
    if (message.ContainsKey("fn")) {
        ReadEndOfHand(message, update);
    }
    return update;
}

void TableUpdateDataConverter::ReadEndOfHand(const Dynamic& message, TableUpdateData& update) const {
    update.IsWholeReport = IsSeat(message["kn"]) && IsSeat(message["ws"]);
    update.FinishingType = static_cast<FinishingType>(message.ToInt("fn"));
    update.FinisherIndex = ConvertSeatIndex(IntOr(message["kn"], Absent));
    update.WinnerIndex = ConvertSeatIndex(IntOr(message["ws"], Absent));
    update.EarnedMoney = LongOr(message["mny"], Absent);
    update.EarnedJackpot = LongOr(message["jcp"], Absent);
    update.CardToBeFinishedWith = IntOr(message["s"], Absent);
    ReadScores(message["scs"], _playerSeatIndex, update);
    // The player's own cards come first, since the array is indexed by side and not by seat.
    update.EndCards = {ReadEndCards(message, _playerSeatIndex), ReadEndCards(message, 1 - _playerSeatIndex)};
    // A finisher who was not named may convert to -1; any value but the player's side is taken as
    // the opponent's, so the index stays within the array.
    const int finisher = update.FinisherIndex == PlayerSide ? PlayerSide : OpponentSide;
    update.LayOffs = WithLayOffs(update.EndCards[finisher], message);
    update.RushTableTime = Seconds(message["trem"]);
}

int TableUpdateDataConverter::ConvertSeatIndex(int index) const {
    return SideOf(index, _playerSeatIndex);
}

std::vector<int> TableUpdateDataConverter::FlattenNestedList(const ValueList& nestedList) {
    std::vector<int> cards;
    for (const Value& group : nestedList) {
        for (const Value& card : group.Items()) {
            cards.push_back(card.ToInt());
        }
        cards.push_back(TableUpdateData::MeldGap);
    }
    // The last group's gap is dropped, as gaps stand only between groups. An empty list has none
    // to drop.
    if (!cards.empty()) {
        cards.pop_back();
    }
    return cards;
}

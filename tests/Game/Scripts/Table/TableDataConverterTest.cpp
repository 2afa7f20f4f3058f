/*
 * Feeds JSON packets to the two converters and checks the table data that comes out, for a player
 * in either seat. The server counts by seat while the game counts by side, so many cases are read
 * twice, once from each seat, and the values must change places. One converter takes the player's
 * id and finds the seat in the snapshot; the other is given the seat for later updates. The rest
 * pins what absent, odd or surplus values turn into.
 */
#include <gmock/gmock.h>

#include "Corvane/ToModel.h"
#include "Game/Scripts/Table/TableDataConverter.h"

using namespace KW;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Must match the id that Snapshot gives to Ann, or the player is not found at the table.
constexpr std::int64_t Me = 77;
constexpr int Gap = TableUpdateData::MeldGap;
constexpr int Mark = TableUpdateData::DeadwoodMark;

Dynamic Packet(std::string_view json) {
    return FromJsonText<Dynamic>(json);
}

/// A snapshot of a running game in which the player sits in `seat`.
Dynamic Snapshot(int seat, std::string_view game, std::string_view table = R"("turn": 0)") {
    const std::string me = R"({"id": 77, "name": "Ann", "money": 500})";
    const std::string other = R"({"id": 9, "name": "Bob"})";
    const std::string seats = seat == 0 ? me + "," + other : other + "," + me;
    // Doubled braces are literal ones for fmt. `game` and `table` are pasted in as bare members.
    // `game` may be empty, but a comma follows `table`, so that one always needs a member; tests
    // that want no turn pass a dummy "x".
    return Packet(fmt::format(R"({{"table": {{"id": 31, "seats": [{}], {}, "params": {{"bet": 250}},
                                  "lobby": {{"id": 2}}, "state": 3, "rem": 14999, "game": {{{}}}}},
                                  "board": {{"cards": [4, 5, 6], "trem": 60000}}}})",
                              seats, table, game));
}

TEST(TableDataConverterTest, ASnapshotIsReadFromTheSideOfEitherSeat) {
    for (const int seat : {0, 1}) {
        const TableData data =
            TableDataConverter(Me).Read(Snapshot(seat, R"("scs": [3, 8], "tf": 9, "ns": 40, "sc": 21, "tsc": 100)"));
        SCOPED_TRACE(seat);
        EXPECT_EQ(data.Id, 31);
        EXPECT_EQ(data.PlayerSeatIndex, seat);
        ASSERT_TRUE(data.PlayerSeat && data.OpponentSeat);
        EXPECT_EQ(data.PlayerSeat->Nick, "Ann");
        EXPECT_EQ(data.OpponentSeat->Id, 9);
        // Scores are sent in seat order, 3 for seat 0 and 8 for seat 1.
        EXPECT_EQ(data.PlayerNewScore, seat == 0 ? 3 : 8);
        EXPECT_EQ(data.OpponentNewScore, seat == 0 ? 8 : 3);
        // The snapshot gives the turn to seat 0, which is the player's side (0) from seat 0 and
        // the opponent's (1) from seat 1.
        EXPECT_EQ(data.WhoisTurn, seat);
        // The params hold only a bet, so these flags, the deck of 54 and the turn time of 20 are
        // the defaults of a table that has params.
        EXPECT_TRUE(data.Straight && data.Joker && !data.Rush && !data.IsPrivate);
        EXPECT_EQ(data.TotalCardsInDeck, 54);
        EXPECT_EQ(data.TurnDefaultTime, 20);
        EXPECT_EQ(data.TableBet, 250);
        EXPECT_EQ(data.LobbyId, 2);
        EXPECT_EQ(data.LastCardInDeck, 40);
        EXPECT_EQ(data.RemainingCardsInDeck, 21);
        EXPECT_EQ(data.GameState, TableState::Playing);
        EXPECT_EQ(data.RemainingTime, 14);
        EXPECT_EQ(data.RushTableTime, 60);
        EXPECT_THAT(data.PlayerHandCards, ElementsAre(4, 5, 6));
    }
}

TEST(TableDataConverterTest, TheTurnAndThePassFlagsAreTurnedForTheSecondSeat) {
    // The pass flags of one player swap; both, or a taken up-card, read the same from either side.
    const std::pair<int, int> passFlags[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {5, 5}, {6, 6}};
    // From seat 1 a sent 1 must read as 2 and a sent 2 as 1, while from seat 0 all flags stay as
    // they were sent.
    for (const auto& [sent, read] : passFlags) {
        const auto game = fmt::format(R"("pf": {})", sent);
        EXPECT_EQ(TableDataConverter(Me).Read(Snapshot(1, game)).PassFlag, read) << sent;
        EXPECT_EQ(TableDataConverter(Me).Read(Snapshot(0, game)).PassFlag, sent) << sent;
    }
    EXPECT_EQ(TableDataConverter(Me).Read(Snapshot(1, "", R"("turn": 1)")).WhoisTurn, PlayerSide);
    // A snapshot without a turn reads as if seat 0 had it.
    EXPECT_EQ(TableDataConverter(Me).Read(Snapshot(1, "", R"("x": 0)")).WhoisTurn, OpponentSide);
    EXPECT_EQ(TableDataConverter(Me).Read(Snapshot(0, "", R"("x": 0)")).WhoisTurn, PlayerSide);
}

TEST(TableDataConverterTest, WhatASnapshotLacksTakesItsDefault) {
    const TableData waiting =
        TableDataConverter(Me).Read(Packet(R"({"table": {"id": 4, "seats": [null, {"id": 77}], "state": 3}})"));
    ASSERT_TRUE(waiting.PlayerSeat);
    EXPECT_FALSE(waiting.OpponentSeat);
    EXPECT_EQ(waiting.PlayerSeatIndex, 1);
    // State 3 is Playing in the full snapshot, yet this one, with an empty seat and no game, reads
    // as waiting.
    EXPECT_EQ(waiting.GameState, TableState::WaitingPlayers);
    EXPECT_EQ(waiting.TotalCardsInDeck, 0);
    EXPECT_FALSE(waiting.Straight || waiting.Joker || waiting.Rush);
    EXPECT_THAT(waiting.PlayerHandCards, IsEmpty());

    // The player's id stands in a third place, beyond the two seats of a table. Without a player
    // seat the cards on the board are not taken as a hand either.
    const TableData elsewhere = TableDataConverter(Me).Read(
        Packet(R"({"table": {"seats": [{"id": 5}, {}, {"id": 77}]}, "board": {"cards": [1]}})"));
    EXPECT_FALSE(elsewhere.PlayerSeat);
    EXPECT_THAT(elsewhere.PlayerHandCards, IsEmpty());

    const TableData tooMany = TableDataConverter(Me).Read(
        Snapshot(0, "", R"("turn": 0)").Set("board", Packet(R"({"cards": [0,1,2,3,4,5,6,7,8,9,10,11,12]})")));
    // Thirteen cards are sent and the hand stops at eleven.
    EXPECT_EQ(tooMany.PlayerHandCards.size(), 11u);
}

TEST(TableUpdateDataConverterTest, TimesAreWholeSecondsRoundedFromMilliseconds) {
    // First the value becomes whole milliseconds, then the division by 1000 drops the rest. So
    // 999.5 rounds to 1000 and gives 1, 14999 gives 14, and -1500 goes towards zero to -1. 1e30 is
    // held at the largest 32-bit integer, 2147483647, which gives 2147483.
    const std::pair<const char*, float> times[] = {{"20000", 20}, {"14999", 14}, {"999.5", 1},
                                                   {"998.5", 0},  {"-1500", -1}, {"1e30", 2147483}};
    for (const auto& [milliseconds, seconds] : times) {
        const auto update = Packet(fmt::format(R"({{"action": 8, "rem": {}}})", milliseconds));
        EXPECT_EQ(TableUpdateDataConverter(0).Read(update).RemainingTime, seconds) << milliseconds;
    }
}

TEST(TableUpdateDataConverterTest, SeatsAreTurnedAndAbsentOnesReadAsTheServerMeantThem) {
    const Dynamic sparse = Packet(R"({"action": 3})");
    const TableUpdateData first = TableUpdateDataConverter(0).Read(sparse);
    const TableUpdateData second = TableUpdateDataConverter(1).Read(sparse);
    // Unlike in a snapshot, an absent turn does not mean seat 0: it stays -1 from seat 0 and reads
    // as 0 from seat 1.
    EXPECT_EQ(first.WhoisTurn, -1);
    EXPECT_EQ(second.WhoisTurn, 0);
    EXPECT_EQ(second.Played, 0);
    // Played is 0 here although nobody was named, so its value means something only when
    // NamesActor is true.
    EXPECT_FALSE(second.NamesActor);
    EXPECT_EQ(first.CardNoToDiscard, -1);
    EXPECT_EQ(first.RemainingCardsInDeck, -1);
    EXPECT_EQ(first.LastCardInDeck, -1);
    // Only the end of a hand carries the rest.
    EXPECT_EQ(first.EarnedMoney, 0);
    EXPECT_EQ(first.EarnedJackpot, 0);
    EXPECT_FALSE(first.IsWholeReport);

    const TableUpdateData pass = TableUpdateDataConverter(1).Read(Packet(R"({"action": 10, "played": 0, "turn": 0})"));
    EXPECT_EQ(pass.Played, OpponentSide);
    EXPECT_TRUE(pass.NamesActor);
    EXPECT_EQ(pass.WhoisTurn, OpponentSide);
    // 7 is no seat, so it names nobody.
    EXPECT_FALSE(TableUpdateDataConverter(0).Read(Packet(R"({"action": 10, "played": 7})")).NamesActor);
}

TEST(TableUpdateDataConverterTest, TheEndOfAHandListsEachSidesMeldsAndTheLayOffsInTheFinishersMelds) {
    // "mv" gives the meld for each laid-off card and "mvp" the place in it. 16 goes to place 3 of
    // the second meld, and only then does place 4 exist for 17. 0 has no place and goes to the
    // front of the first meld. 41 names meld 9, which does not exist, and lands behind the
    // deadwood.
    const Dynamic report = Packet(R"({"action": 5, "fn": 2, "kn": 0, "ws": 1, "s": 40, "scs": [12, 30], "mny": 0,
        "per0": [[1, 2, 3], [13, 14, 15]], "dw0": [40], "per1": [[4, 5, 6], []], "dw1": [],
        "mv": {"16": 1, "0": 0, "17": 1, "41": 9}, "mvp": {"16": 3, "17": 4, "41": 99}})");
    const std::vector<int> finisher{1, 2, 3, Gap, 13, 14, 15, Mark, 40};
    // Only one trailing gap goes.
    const std::vector<int> other{4, 5, 6, Gap, Mark};
    // In the order sent, each seeing the ones before it; a meld past the last, or a place past the end, appends.
    const std::vector<int> layOffs{0, 1, 2, 3, Gap, 13, 14, 15, 16, 17, Mark, 40, 41};

    const TableUpdateData atSeatZero = TableUpdateDataConverter(0).Read(report);
    ASSERT_TRUE(atSeatZero.IsWholeReport);
    EXPECT_EQ(atSeatZero.FinishingType, FinishingType::Knock);
    EXPECT_EQ(atSeatZero.FinisherIndex, PlayerSide);
    EXPECT_EQ(atSeatZero.WinnerIndex, OpponentSide);
    EXPECT_EQ(atSeatZero.CardToBeFinishedWith, 40);
    EXPECT_EQ(atSeatZero.PlayerNewScore, 12);
    EXPECT_EQ(atSeatZero.EarnedMoney, 0);
    // Absent from a whole report, the jackpot is -1, while the money that was sent as 0 stays 0.
    EXPECT_EQ(atSeatZero.EarnedJackpot, -1);
    EXPECT_EQ(atSeatZero.EndCards[PlayerSide], finisher);
    EXPECT_EQ(atSeatZero.EndCards[OpponentSide], other);
    EXPECT_EQ(atSeatZero.LayOffs, layOffs);

    const TableUpdateData atSeatOne = TableUpdateDataConverter(1).Read(report);
    EXPECT_EQ(atSeatOne.FinisherIndex, OpponentSide);
    EXPECT_EQ(atSeatOne.WinnerIndex, PlayerSide);
    EXPECT_EQ(atSeatOne.PlayerNewScore, 30);
    // The end lists go by side and change places with the seat. The lay-off list belongs to the
    // finisher and is the same from both seats.
    EXPECT_EQ(atSeatOne.EndCards[PlayerSide], other);
    EXPECT_EQ(atSeatOne.EndCards[OpponentSide], finisher);
    EXPECT_EQ(atSeatOne.LayOffs, layOffs);
}

TEST(TableUpdateDataConverterTest, AReportWithoutLayOffsGivesTheFinishersListAndNoMeldsGiveOnlyTheMark) {
    const TableUpdateData report =
        TableUpdateDataConverter(0).Read(Packet(R"({"action": 5, "fn": 1, "kn": 0, "ws": 0, "dw0": [7]})"));
    // The report has no melds at all, so the list begins with the mark; the other side lacks its
    // deadwood too and keeps the mark alone.
    EXPECT_THAT(report.EndCards[PlayerSide], ElementsAre(Mark, 7));
    EXPECT_THAT(report.EndCards[OpponentSide], ElementsAre(Mark));
    EXPECT_EQ(report.LayOffs, report.EndCards[PlayerSide]);
    EXPECT_EQ(report.EarnedMoney, -1);

    // With neither a winner nor any cards the packet does not count as a whole report.
    EXPECT_FALSE(TableUpdateDataConverter(0).Read(Packet(R"({"action": 5, "fn": 1, "kn": 0})")).IsWholeReport);
}

} // namespace

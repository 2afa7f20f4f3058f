/*
 * Plays matches move by move and checks what each side hears, holds and pays. A stacked deal is
 * queued before the table exists, so each test knows which cards will come; StartMatch then seats
 * both players, empties their inboxes and waits for the deal. From there a test alternates between
 * plays and waits, and reads the result from the inboxes and the controls. The last tests leave
 * the stacked deal aside and look at who may sit down, what may be spent and how the house plays.
 */
#include "LocalServer/Game/Cards.h"
#include "LocalServer/Game/Rules.h"
#include "LocalServer/ServerTest.h"
#include "support/CardNames.h"

namespace server {
namespace {

using enum Move::Kind;
using testing::HasSubstr;

/// The player goes gin by taking the up-card, against 57 of deadwood.
const StackedDeal GinDeal{
    .player = CardsNamed("As 2s 3s 7h 7c 7d 9c Tc Jc Kd"),
    .opponent = CardsNamed("4s 5h 6d 8s 9h Td Qs Ah 2c 2d"),
    .upCard = CardNamed("Qc"),
    .stock = CardsNamed("Kh Ks"),
};

class TableTest : public ServerTest {
protected:
    // The client must be sitting at a table, or value() throws.
    TableView View(const ScriptedClient& client) { return controls.TableOf(client.Id()).value(); }

    /// Seats Ann and Bob at a table with a bet of 500 and waits for the deal.
    void StartMatch(int targetScore, int flags = 0, const StackedDeal& deal = GinDeal) {
        controls.QueueDeal(deal);
        ann.Get("0/create", {{"bet", 500}, {"tsc", targetScore}, {"tf", flags}});
        bob.Join().Get(fmt::format("0/{}/0", View(ann).id));
        // The messages about sitting down are cleared away, so that what follows the wait is the
        // start of the hand alone.
        Heard(ann);
        Heard(bob);
        Wait(8 * Second);
        ASSERT_EQ(Heard(ann), "12 table");
        ASSERT_EQ(Heard(bob), "12 table");
    }

    // Needs GinDeal and Ann's turn. With the up-card Qc she holds eleven cards: the spade run of
    // three, three sevens, the clubs from 9 to Q, and Kd, which is left over as the final discard.
    void AnnGoesGin() {
        ann.Play({DrawDiscard});
        ann.Play({Finish}, View(ann).hand);
    }
};

TEST_F(TableTest, EachMoveIsReportedToWhoeverNeedsIt) {
    StartMatch(100);
    ann.Play({Pass});
    bob.Play({Pass});
    ann.Play({DrawStock});
    // Only whoever draws next learns the top of the stock; else the other would know what was drawn.
    bob.Sync();
    // Ann has drawn Kh, the first card of the stacked stock, so Ks is now on top and Bob is the
    // next to draw.
    EXPECT_EQ(ann.inbox.back()["ns"], NoCard);
    EXPECT_EQ(bob.inbox.back()["ns"], CardNamed("Ks"));
    ann.Play({Throw, CardNamed("Kh")});
    bob.Play({DrawDiscard});
    bob.Play({Throw, CardNamed("Qs")});
    // A pass (10) and a draw from the stock (1) are told to both. A draw from the discards (2) is
    // told to the other player alone. A throw is 3 for the other and 8 for whoever threw.
    EXPECT_EQ(Heard(ann), "10 10 1 8 2 3");
    EXPECT_EQ(Heard(bob), "10 10 1 3 8");
}

TEST_F(TableTest, AnIllegalMoveChangesNothingAndGetsASnapshot) {
    StartMatch(100);
    // Bob is out of turn here, and Ann may not draw from the stock while the up-card is still on
    // offer. Her draw of the up-card is the one legal move of the test.
    bob.Play({Pass});
    ann.Play({DrawStock});
    ann.Play({DrawDiscard});
    const TableView before = View(ann);
    ann.Play({Throw, CardNamed("4s")});
    ann.Play({Finish}, CardsNamed("As 2s 3s"));
    ann.Act(Action::CardOrder, {{"vc", GinDeal.opponent}});

    EXPECT_EQ(View(ann).hand, before.hand);
    EXPECT_EQ(ann.inbox.back()["board"]["cards"], before.hand);
    EXPECT_EQ(Heard(ann), "table table table");
    EXPECT_EQ(Heard(bob), "table 2");
    // Four refusals: Bob's pass, Ann's early draw, the throw of a card she does not hold and the
    // finish with three cards. The card order that names Bob's cards is dropped without being
    // counted or answered with a snapshot.
    EXPECT_EQ(controls.RefusedMoves().size(), 4U);
}

TEST_F(TableTest, AMatchEndsWithTheMoneyThenTheReportAndNoSnapshot) {
    controls.SetOpeningSeat(1);
    StartMatch(50);
    AnnGoesGin();

    const Dynamic report = ann.inbox.at(2);
    // Bob's cards count 4+5+6+8+9+10+10+1+2+2 = 57, and gin adds 25. The 82 points pass the target
    // of 50, so this one hand ends the match.
    const Dynamic expected{
        {"fn", 1},    {"kn", 1},   {"ws", 1}, {"s", CardNamed("Kd")}, {"scs", std::vector{0, 57 + 25}},
        {"mny", 500}, {"jcp", 500}};
    EXPECT_EQ(report.Clone().AddAll(expected), report);
    EXPECT_EQ(report["dw0"].Items().size(), 10U);
    // Ann gains the bet of 500 and another 500 from "jcp", which Bob does not pay: he loses the
    // bet alone.
    EXPECT_EQ(controls.Money(ann.Id()), StartingChips + 1000);
    EXPECT_EQ(controls.Money(bob.Id()), StartingChips - 500);
    // A move after the end is ignored: no snapshot shows up in what Bob hears below.
    bob.Play({Pass});
    // Stops one millisecond before the time given in the report runs out, so that the Wait(1)
    // below crosses it.
    Wait(report.ToLong("rem") - 1);
    EXPECT_EQ(Heard(bob), "2 player player 5 player bonusinfo event");

    // One chip short of the bet, Bob cannot stay for another match. He is sent to the lobby with
    // error 10, and Ann learns that the seat is free.
    controls.SetMoney(bob.Id(), 499);
    Heard(ann);
    Wait(1);
    EXPECT_EQ(Heard(bob), "player error10 lobby");
    EXPECT_EQ(Heard(ann), "seat");
}

TEST_F(TableTest, ReadinessShortensTheCountdown) {
    ann.Get("*");
    bob.Join().Get("*");
    ASSERT_EQ(View(ann).opponentId, bob.Id());
    Heard(ann);
    ann.Act(Action::Ready);
    bob.Act(Action::Ready);
    // One second is enough once both are ready, where StartMatch waits eight without it.
    Wait(Second);
    EXPECT_EQ(Heard(ann), "11 12 table");
}

TEST_F(TableTest, AQuitterForfeitsTheBet) {
    // The target of 150 keeps the match open after Ann's 82 points, so she leaves while in the
    // lead and still loses the bet.
    StartMatch(150);
    AnnGoesGin();
    Heard(ann);
    Heard(bob);
    ann.Get("0");
    EXPECT_EQ(Heard(bob), "player gameback player seat table");
    EXPECT_EQ(controls.Money(ann.Id()), StartingChips - 500);
    EXPECT_EQ(controls.Money(bob.Id()), StartingChips + 500);
}

TEST_F(TableTest, TheServerMovesForAnIdlePlayerAndInTheEndEvictsThem) {
    StartMatch(100);
    // The deal, the turn, and the second that a late move has to arrive.
    Wait(26 * Second);
    bob.Play({Pass});
    // A turn is 20 seconds and the second of grace. The server now draws and throws for Ann.
    Wait(21 * Second);
    // Ann hears the throw as 3, not as the 8 that answers a throw of her own, since the server
    // chose the card.
    EXPECT_EQ(Heard(ann), "10 10 1 3");
    EXPECT_EQ(Heard(bob), "10 10 1 3");

    Wait(10 * Minute);
    EXPECT_THAT(Heard(ann), HasSubstr("error12 lobby"));
    EXPECT_EQ(controls.Money(ann.Id()), StartingChips - 500);
}

TEST_F(TableTest, AMoveSentAsTheClockRunsOutIsStillTaken) {
    StartMatch(100);
    // This is a tenth of a second before the 26 seconds at which the server would move for her:
    // the turn is over, but its grace is not.
    Wait(25 * Second + 900);
    ann.Play({Pass});
    EXPECT_EQ(Heard(bob), "10");
    EXPECT_THAT(controls.RefusedMoves(), testing::IsEmpty());
}

TEST_F(TableTest, ARushHandEndsOnTimeWithTenCardsASide) {
    // The 89 seconds below are 5 for the deal and 4 × 21 for the turns, after which it is Ann's
    // turn again.
    StartMatch(150, Rules::Rush);
    // Four turns have timed out, each with its second of grace.
    Wait(89 * Second);
    ann.Play({DrawStock});
    Heard(bob);
    // Time runs out while Ann holds eleven cards. One has to be thrown for her before the report,
    // which is why the report is Bob's second message.
    Wait(10 * Second);
    bob.Sync();
    EXPECT_EQ(bob.inbox.at(1)["fn"], 4);
    EXPECT_EQ(Heard(bob), "3 5 player bonusinfo event");
    EXPECT_EQ(View(ann).hand.size(), 10U);
}

TEST_F(TableTest, AnExhaustedStockIsRedealt) {
    StackedDeal deal = GinDeal;
    // Ann's draw leaves two cards, and the hand ends with her throw instead of going on to Bob's
    // turn.
    deal.stockSize = 3;
    StartMatch(100, 0, deal);
    ann.Play({Pass});
    bob.Play({Pass});
    ann.Play({DrawStock});
    ann.Play({Throw, CardNamed("Kh")});
    EXPECT_EQ(Heard(bob), "10 10 1 3 12 table");
    // A fresh deck of 52 less two hands of ten and the up-card leaves 31.
    EXPECT_EQ(View(bob).stockCount, 31);
    // A draw sent before the new deal arrived belongs to no hand: it is answered with the new one.
    bob.Play({DrawStock});
    EXPECT_EQ(Heard(bob), "table");
}

TEST_F(TableTest, AReconnectReturnsToTheTableOrSaysThatItIsGone) {
    StartMatch(100);
    controls.Drop(ann.Id());
    ann.Connect();
    // The third message of the welcome is the table, with the hand that Ann held before the
    // connection was lost.
    EXPECT_EQ(ann.inbox.at(2)["board"]["cards"], GinDeal.player);
    EXPECT_EQ(Heard(ann), "player list table bonusinfo event c233 c238 TYPE");

    controls.Drop(ann.Id());
    server.Poll();
    Wait(10 * Minute);
    ann.Connect();
    EXPECT_THAT(Heard(ann), HasSubstr("list error12 lobby"));
}

TEST_F(TableTest, GiftsCostChipsButNeverTheStake) {
    StartMatch(100);
    controls.SetMoney(ann.Id(), 560);
    Heard(bob);
    // Ann has 60 chips above the bet. The first gift costs 50 and leaves 510; a second would leave
    // 460, so it is refused. The numbers 99 and 108 cost nothing and reach nobody.
    for (const int gift : {100, 100, 99, 108}) {
        ann.Update(Target::Table, {{"receiver", bob.Id()}, {"gift", gift}});
    }
    ann.Update(Target::Table, {{"chat", "wink"}});
    EXPECT_EQ(Heard(bob), "player gift chat");
    EXPECT_EQ(controls.Money(ann.Id()), 510);
}

TEST_F(TableTest, AnAvatarNeverSpendsTheBetOfTheTableEvenBeforeItsMatch) {
    ann.Get("0/create", {{"bet", 500}, {"tsc", 100}});
    constexpr int Avatar = 24;
    constexpr std::int64_t Price = 1'000;
    // Buying now would leave 499, one chip less than the bet. With one more, the purchase leaves
    // exactly 500 and goes through.
    controls.SetMoney(ann.Id(), Price + 500 - 1);
    Heard(ann);
    ann.Update(Target::Player, {{"avatar", Avatar}});
    EXPECT_EQ(Heard(ann), "error1");
    controls.SetMoney(ann.Id(), Price + 500);
    Heard(ann);
    ann.Update(Target::Player, {{"avatar", Avatar}});
    EXPECT_EQ(Heard(ann), "player");
    EXPECT_EQ(controls.Money(ann.Id()), 500);
}

TEST_F(TableTest, APrivateTableTakesOnlyItsGuest) {
    bob.Join();
    ann.Get("0/create", {{"bet", 200}, {"tsc", 50}, {"tf", Rules::Private}});
    Wait(Minute);
    Heard(bob);
    bob.Get(fmt::format("0/{}/0", View(ann).id));
    bob.Get("4/create", {{"bet", 1'000'000}, {"tsc", 50}});
    bob.Get("0/create", {{"bet", 1}, {"tsc", 50}});
    // Error 8 answers the private table, error 10 the bet that Bob's 5,000 chips cannot cover, and
    // error 1 the bet of a single chip.
    EXPECT_EQ(Heard(bob), "error8 error10 lobby error1 lobby");

    // The invitation is what opens the private table to Bob: the same path that was refused above
    // now seats him.
    ann.Update(Target::Invite, {{"player", bob.Id()}});
    bob.Get(bob.Take("from")["from"]["loc"].ToString() + "/0");
    EXPECT_EQ(View(ann).opponentId, bob.Id());
}

TEST_F(TableTest, TheHouseKeepsEveryLobbyStockedAndAcceptsInvitations) {
    controls.SetMoney(ann.Id(), 50'000'000);
    // Goes round the five lobbies three times. Each visit takes a seat beside a waiting player, so
    // the lists have to be filled again between visits.
    for (int visit = 0; visit < 15; ++visit) {
        ann.Get(std::to_string(visit % 5));
        const Value tables = ann.Take("l")["l"];
        ASSERT_EQ(tables.Items().size(), 6U);
        const auto open = std::ranges::find_if(tables.Items(), [](const Value& row) { return row["players"] == 1; });
        ann.Get(fmt::format("{}/{}/0", visit % 5, (*open)["id"].ToInt()));
        ASSERT_NE(View(ann).opponentId, 0);
    }
    ann.Get("0/create", {{"bet", 200}, {"tsc", 50}, {"tf", Rules::Private}});
    ann.Get("invite-list");
    const Value guest = ann.Take("list")["list"].Items().at(0)["id"];
    ann.Update(Target::Invite, {{"player", guest}});
    Wait(3 * Second);
    EXPECT_EQ(guest, View(ann).opponentId);
}

TEST_F(TableTest, MatchesAgainstTheBotUnderEveryRuleKeepChipsAndSecrets) {
    controls.SetMoney(ann.Id(), 100'000);
    for (int flags = 0; flags <= Rules::AllFlags; ++flags) {
        ann.Get("0/create", {{"bet", 1000}, {"tsc", 50}, {"tf", flags}});
        ann.Update(Target::Invite, {{"player", 30}});
        // The two balances are counted together, so that a bet passing from one to the other
        // leaves the sum alone. What is left over must equal the "jcp" of the report.
        const auto chips = [&] { return controls.Money(ann.Id()) + controls.Money(30); };
        const std::int64_t chipsBefore = chips();
        Dynamic report;
        // A report with no money in it closes a hand and not the match, so play goes on. The bound
        // on the seconds keeps a match that gets stuck from running forever.
        for (int seconds = 0; report.ToLong("mny") == 0; ++seconds) {
            ASSERT_LT(seconds, 10'000) << "flags " << flags;
            Wait(Second);
            const TableView view = View(ann);
            for (const Dynamic& snapshot : ann.TakeAll("table")) {
                for (const int card : snapshot["board"].Entries().ToIntList("cards")) {
                    // No snapshot sent to Ann may show a card of the bot's hand. Jokers are let
                    // through, as both hands may hold one.
                    ASSERT_TRUE(card == Joker || !Holds(view.opponentHand, card));
                }
            }
            if (view.advice) {
                ann.Play(*view.advice, view.hand);
            }
            report = ann.Take("fn");
            ann.inbox.clear();
        }
        EXPECT_EQ(chips(), chipsBefore + report.ToLong("jcp"));
    }
    // Ann has followed the server's advice throughout, so this also shows that each advised move
    // was legal.
    EXPECT_THAT(controls.RefusedMoves(), testing::IsEmpty());
}

} // namespace
} // namespace server

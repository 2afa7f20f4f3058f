/*
 * Plays hands from stacked decks to the end and checks the show that follows: the numbers on the
 * orbs, the banners, the scores and the cards left behind. A test queues a deal, sits down,
 * scripts the house player's moves and then acts by pointer until the hand ends. Watch follows the
 * show frame by frame into a Tally, ExpectServerScored holds that against the server's scores, and
 * ExpectNextHandClean looks for leftovers. Scores have to be read before the hand ends, since the
 * comparison rests on the difference.
 */
#include <map>

#include "App/Driver/Inspection.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Table/CardController/CardKoAnimator.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/CardController/DeckPile.h"
#include "Game/Scripts/Table/CardController/DragController.h"
#include "Game/Scripts/Table/CardController/HandController.h"
#include "Game/Scripts/Table/CardController/MeldingNew.h"
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Table/TableManager.h"
#include "support/CardNames.h"
#include "support/Journey.h"

using server::Move;
using server::StackedDeal;

namespace {

// Values for a table's "tf" field, which SitDown passes on when it opens a table with special
// rules.
constexpr int JokerTable = 8;
constexpr int RushTable = 4;

/// Whole hands, dealt from fixed decks and played by pointer against the scripted house player, to the end of their
/// show.
class HandEndJourney : public Journey {
protected:
    struct Tally {
        /// Each number that an orb showed and each banner, in the order of their appearance.
        std::string story;
        /// The points that the result orb carried to a seat.
        int result = 0;
        // Stays -1 until Watch has seen the show to its end.
        int winner = -1;
        /// A seat showed its new score before the points reached it.
        bool scoreShownEarly = false;
    };

    // Whatever is not PlayerSide counts as the opponent, so the index has to be settled before it
    // is used here.
    static Seat& SeatOf(int side) { return side == PlayerSide ? *Table().playerSeat : *Table().opponentSeat; }

    // The seat's score can change before its label does. Comparing the two tells whether the label
    // has caught up: a score of 4 at a table played to 100 has to read "4/100".
    static bool ShowsItsNewScore(const Seat& seat) {
        const SeatScore& score = *seat.seatScore;
        return score.scoreLabel->Shown() == fmt::format("{}/{}", score.score, score.tableScore);
    }

    static TableManager& Table() { return *Scenes::Find<TableManager>(); }
    static CardLayer& Cards() { return *Table().cardLayer; }

    /// Plays now, or opens a table with these rules.
    void SitDown(const StackedDeal& deal, int flags = 0) {
        // The deal is queued before a table is opened, so that it is there for the first hand.
        // Without flags the ordinary button is used; rules that it cannot ask for go out as a
        // create command behind the lobby's exit.
        SignIn();
        Server().QueueDeal(deal);
        if (flags == 0) {
            Tap("PlayNowButton");
        } else {
            LobbyManager::GotoExitState(
                [flags] { GameNetwork::SendCreateTable("0", {{"bet", 200}, {"tsc", 100}, {"tf", flags}}); });
        }
        WaitForScene("TableScene");
        WaitUntil("an opponent sits down", [] { return Table().opponentSeat->Player.has_value(); });
    }

    void WaitForMyTurn() { WaitForState("PlayerTurnState", 3 * Patience); }

    /// Gin in the second turn, which takes the score to the target; the result offers a rematch.
    void WinTheMatch();

    void Pass() {
        WaitForMyTurn();
        Tap("ActionButton");
    }

    void DrawFromStock() {
        // The state alone is not enough: in the first turn the up card is on offer and the stock
        // may still be closed.
        WaitUntil(
            "the player may draw",
            [] { return State() == "PlayerTurnState" && Cards().dragController->canPickCardFromDeck; }, 3 * Patience);
        // Looked up anew on each call, because the top card changes and may be covered or moving.
        // The tap uses a fresh point, not the one that ended the wait.
        const auto top = [] { return inspect::PressPointOf(Cards().deckPile->Cards.back()->GetNode()); };
        WaitUntil("the stock can be reached", [&] { return top().has_value(); });
        Game().TapAt(*top());
        // Ten cards and the drawn one; finishing before it arrives would act on the old hand.
        WaitUntil("the card is in the hand", [] { return Cards().handController->HandCount() == 11; });
    }

    /// Knocks or goes gin, whichever the button offers.
    void Finish() {
        Step(0.5);
        Tap("ActionButton");
    }

    // Valid while the player sits at a table, since the table is dereferenced unchecked. The
    // player's own score comes first.
    std::pair<int, int> ServerScores() const {
        const auto table = Server().TableOf(PlayerId());
        return {table->score, table->opponentScore};
    }

    /// Follows the show to its end.
    Tally Watch(double seconds = 3 * Patience) {
        // The wait takes in the rest of the hand, so a test may call this while turns are still
        // being played. It returns when the state changes, whatever the cause.
        WaitForState("MeldingState", seconds);
        Tally tally;
        std::map<std::string, std::string> before;
        // Adds an entry when what a node shows changes, not once per frame: an orb that reads 2
        // for thirty frames gives one "PlayerOrb 2". A hidden node is stored as an empty text, so
        // the same number counts again if the orb goes and comes back. Nodes are told apart by
        // name, so the names must differ.
        const auto note = [&](const Node& node, const std::string& seen) {
            const std::string now = node.ActiveInHierarchy() ? seen : "";
            if (std::exchange(before[node.Name()], now) != now && !now.empty()) {
                tally.story += (tally.story.empty() ? "" : ", ") + now;
            }
        };
        while (State() == "MeldingState") {
            // One frame at a time, so that a number shown briefly between two others is not
            // missed.
            Game().Frame();
            const DeadWoodManager& tallies = *Cards().deadWoodManager;
            for (const DeadWoodManager::Orb& orb : tallies.orbs) {
                note(*orb.orbObject, orb.orbObject->Name() + " " + orb.orbValueLabel->Shown());
            }
            const DeadWoodManager::Orb& result = tallies.orbs[DeadWoodManager::ResultOrb];
            // While the orb is shown its latest number is kept. Until it has appeared, a winner's
            // label that already agrees with a score above 0 is noted as too early. Zero is left
            // out because "0/100" agrees before anything is won. A score from an earlier hand can
            // agree as well, so the flag means most when the winner starts from 0.
            if (result.orbObject->ActiveInHierarchy()) {
                tally.result = std::stoi(result.orbValueLabel->Shown());
            } else if (tally.result == 0 && ShowsItsNewScore(SeatOf(Cards().winnerIndex)) &&
                       SeatOf(Cards().winnerIndex).seatScore->score > 0) {
                tally.scoreShownEarly = true;
            }
            for (const char* banner :
                 {"JokerBanner", "GinRibbon", "UnderCutRibbon", "PlayerJackpot", "OpponentJackpot"}) {
                note(*Scenes::Root().Find(banner), banner);
            }
        }
        tally.winner = Cards().winnerIndex;
        return tally;
    }

    /// The points that the server added in the hand that was just shown.
    void ExpectServerScored(const Tally& tally, std::pair<int, int> before) const {
        const auto [mine, theirs] = ServerScores();
        // The winner's score has to grow by just what the orb carried and the loser's has to stay.
        // From 0 to 0, a player who wins 4 must stand at 4 to 0.
        EXPECT_EQ(tally.winner == PlayerSide ? mine - before.first : theirs - before.second, tally.result);
        EXPECT_EQ(tally.winner == PlayerSide ? theirs : mine,
                  tally.winner == PlayerSide ? before.second : before.first);
        const Seat& seat = SeatOf(tally.winner);
        // The server was checked above; this holds the client's own score and its label to the
        // same number.
        EXPECT_EQ(seat.seatScore->score, tally.winner == PlayerSide ? mine : theirs);
        EXPECT_TRUE(ShowsItsNewScore(seat));
        EXPECT_FALSE(tally.scoreShownEarly);
    }

    /// Cards that belong to no pile of a hand being played: shown melds, a knock-out card, jumped stock.
    static std::vector<std::string> StrayCards() {
        std::vector<std::string> strays;
        // This walk skips inactive nodes, so cards resting in a pool are not taken for strays.
        inspect::ForEachActiveNode([&](Node& node) {
            const Card* card = node.Get<Card>();
            if (card && (card->Source() == CardSource::Melding || card->Source() == CardSource::KnockOutDeck)) {
                strays.push_back(node.Path());
            }
        });
        // The carrier and the meld displays are asked directly, since they could still hold cards
        // that the walk over active nodes does not report.
        if (Cards().cardKoAnimator->slot->GetInChildren<Card>()) {
            strays.emplace_back("the knock-out carrier");
        }
        for (const Ref<MeldingNew>& display : Cards().meldingNews) {
            if (!display->MeldCards.empty() || !display->DeadWoodCards.empty()) {
                strays.push_back(display->GetNode().Name());
            }
        }
        return strays;
    }

    /// The next hand is dealt and nothing of the last one is left.
    void ExpectNextHandClean() {
        // Either side may start, so both turn states count as a hand in play.
        WaitUntil(
            "the next hand is played", [] { return State() == "PlayerTurnState" || State() == "OpponentTurnState"; },
            3 * Patience);
        EXPECT_THAT(StrayCards(), testing::IsEmpty());
        // At least ten, not exactly: the hand holds eleven between a draw and a discard.
        EXPECT_GE(Cards().handController->HandCount(), 10);
        EXPECT_FALSE(Scenes::Root().Find("Crack")->ActiveInHierarchy());
    }
};

// Two melds, 2h 3h 4h and the nines, leave Ad, 4s, 5d and Kc: 1 + 4 + 5 + 10 = 20 points, before
// anything is laid off.
const std::vector<int> LoserHand = CardsNamed("2h 3h 4h 9s 9h 9d Ad 4s 5d Kc");
/// Holds none of the gin hand's cards, and nothing to lay off on them.
const std::vector<int> GinLoserHand = CardsNamed("2h 3h 4h 9s 9h 9c Ad 5c 6d Kh");
// One card short of gin: Qc completes the run of clubs, after which 4 + 3 + 3 cards are melded and
// 8d is left to discard. The loser's Ad, 5c, 6d and Kh make 22.
const std::vector<int> GinHand = CardsNamed("As 2s 3s 4s 7h 7c 7d Tc Jc 8d");

void HandEndJourney::WinTheMatch() {
    SitDown({.player = GinHand, .opponent = GinLoserHand, .upCard = CardNamed("8s"), .stock = CardsNamed("Qc")});
    Server().ScriptBot({{Move::Kind::Pass}});
    WaitForMyTurn();
    // Set once the match is in play. The gin hand brings 22 + 25 = 47, so 90 is close enough for
    // it to end the match.
    Server().SetScores(PlayerId(), 90, 0);
    Pass();
    DrawFromStock();
    Finish();
    WaitForText("YOU WIN!", 3 * Patience);
    EXPECT_TRUE(IsVisible("RematchButton"));
}

/// The player knocks after one draw from the stock, and the loser lays cards off on the player's melds.
StackedDeal LayOffKnock() {
    // Three melds of three and the 2d make a knock with 2 points once Kh is discarded. The loser's
    // 4s goes on the spades and Kc on the clubs. The 8s fits neither hand, so both sides pass it
    // and the player comes to the stock.
    return {.player = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc Qc 2d"),
            .opponent = LoserHand,
            .upCard = CardNamed("8s"),
            .stock = CardsNamed("Kh")};
}

TEST_F(HandEndJourney, AKnockWithLayOffs) {
    SitDown(LayOffKnock());
    Server().ScriptBot({{Move::Kind::Pass}});
    const auto before = ServerScores();
    const int played = Me::Player.PlayCountBonusCounter;
    Pass();
    DrawFromStock();
    Finish();
    const Tally tally = Watch();
    // 2 points against 20 - 4 - 10 = 6 after the lay-offs, and the difference of 4 goes to the
    // winner.
    EXPECT_EQ(tally.story, "PlayerOrb 2, OpponentOrb 6, PlayerOrb 4, ResultOrb 4");
    ExpectServerScored(tally, before);
    ExpectNextHandClean();
    // The hand counts towards the piggy bank.
    EXPECT_EQ(Me::Player.PlayCountBonusCounter, played + 1);
    EXPECT_EQ(TextOf("PiggyButton/Progress"), fmt::format("{}/{}", played + 1, Me::Player.PlayCountBonusGoal));
}

/// A connection that comes back after its table has gone is welcomed into a lobby, and no next hand comes.
TEST_F(HandEndJourney, APlayerPutInALobbyBetweenHandsGoesBackToIt) {
    SitDown(LayOffKnock());
    Server().ScriptBot({{Move::Kind::Pass}});
    Pass();
    DrawFromStock();
    Finish();
    WaitForState("GameOverState", 3 * Patience);
    // GameOverState is entered after each hand, not just after the last. The match has to be still
    // running here, or the test would cover the result instead of the gap between hands.
    ASSERT_FALSE(Table().isGameOver);
    // The message names lobby 0 and is sent by hand, with no table behind it, so the client has to
    // leave the table on the strength of it alone.
    Server().Send(PlayerId(), {{"c", 1}, {"t", 1}, {"id", "0"}, {"l", ValueList{}}});
    WaitForScene("LobbyScene");
}

TEST_F(HandEndJourney, AnUndercut) {
    // The player knocks with 9d left over, while the opponent has three melds and just the Ad.
    SitDown({.player = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc Qc 9d"),
             .opponent = CardsNamed("2h 3h 4h 9s 9h 9c 4d 5d 6d Ad"),
             .upCard = CardNamed("8s"),
             .stock = CardsNamed("Kh")});
    Server().ScriptBot({{Move::Kind::Pass}});
    const auto before = ServerScores();
    Pass();
    DrawFromStock();
    Finish();
    const Tally tally = Watch();
    // The knocker has 9 and the opponent 1, so the difference of 8 goes to the opponent, and the
    // bonus of 25 makes 33.
    EXPECT_EQ(tally.story, "PlayerOrb 9, OpponentOrb 1, OpponentOrb 8, UnderCutRibbon, UnderCutOrb 25, UnderCutOrb 33, "
                           "ResultOrb 33");
    EXPECT_EQ(tally.winner, OpponentSide);
    ExpectServerScored(tally, before);
    ExpectNextHandClean();
}

TEST_F(HandEndJourney, TheLocalPlayerGoesGin) {
    SitDown({.player = GinHand, .opponent = GinLoserHand, .upCard = CardNamed("8s"), .stock = CardsNamed("Qc")});
    Server().ScriptBot({{Move::Kind::Pass}});
    const auto before = ServerScores();
    Pass();
    DrawFromStock();
    Finish();
    const Tally tally = Watch();
    // 22 - 0 = 22, and 25 for gin makes 47. No lay-off may lower the 22, and the loser's hand has
    // none to offer in any case.
    EXPECT_EQ(tally.story, "PlayerOrb 0, OpponentOrb 22, PlayerOrb 22, GinRibbon, GinOrb 25, GinOrb 47, ResultOrb 47");
    ExpectServerScored(tally, before);
    ExpectNextHandClean();
}

TEST_F(HandEndJourney, TheOpponentGoesGinWithTheUpCard) {
    SitDown({.player = GinLoserHand, .opponent = GinHand, .upCard = CardNamed("Qc")});
    // The player passes the up card, the opponent takes Qc with the first move and ends the hand
    // with the second.
    Server().ScriptBot({{Move::Kind::DrawDiscard}, {Move::Kind::Finish}});
    const auto before = ServerScores();
    Pass();
    // The end of the hand closes a dialog that is open.
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    const Tally tally = Watch();
    // The dialog was open when the hand ended; had it stayed, it would have covered the show.
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    EXPECT_EQ(tally.story,
              "PlayerOrb 22, OpponentOrb 0, OpponentOrb 22, GinRibbon, GinOrb 25, GinOrb 47, ResultOrb 47");
    EXPECT_EQ(tally.winner, OpponentSide);
    ExpectServerScored(tally, before);

    // Until the next hand, no gift can be chosen.
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    EXPECT_FALSE(IsVisible("GiftsTab"));
    Tap("CloseButton");
    ExpectNextHandClean();
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    EXPECT_TRUE(IsVisible("GiftsTab"));
}

TEST_F(HandEndJourney, TheGiftsComeBackForTheNextHandAlsoInADialogOpenedBetweenHands) {
    // Here the dialog is opened after the show, so it is not closed for the player and has to
    // bring back its gifts tab by itself when play goes on.
    const StackedDeal opponentGin{.player = GinLoserHand, .opponent = GinHand, .upCard = CardNamed("Qc")};
    SitDown(opponentGin);
    Server().ScriptBot({{Move::Kind::DrawDiscard}, {Move::Kind::Finish}});
    Pass();
    Watch();
    WaitForState("GameOverState");
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    EXPECT_FALSE(IsVisible("GiftsTab"));

    WaitUntil(
        "the next hand is played", [] { return State() == "PlayerTurnState" || State() == "OpponentTurnState"; },
        3 * Patience);
    // The same dialog has to be still open, or the tab below would prove nothing about one opened
    // between hands.
    EXPECT_THAT(Dialogs(), testing::ElementsAre("StickerNGifts"));
    Tap("GiftsTab");
    Tap("Gift0");
    WaitUntil("the gift counts for its mission", [] {
        const auto missions = Missions::SortedList();
        return std::ranges::any_of(missions, [](const auto& mission) {
            return mission->Title == "A kind gesture" && mission->Progress == mission->Total;
        });
    });
}

/// Every card object of the scene, shown or kept in a pool.
int CardObjects(const Node& node) {
    // Goes through the children whether they are active or not, unlike the search for strays, so
    // pooled cards count too.
    int count = node.Get<Card>() ? 1 : 0;
    for (const Node* child : node.Children()) {
        count += CardObjects(*child);
    }
    return count;
}

TEST_F(HandEndJourney, HandsThatTheOpponentEndsMakeNoNewCards) {
    const StackedDeal opponentGin{.player = GinLoserHand, .opponent = GinHand, .upCard = CardNamed("Qc")};
    SitDown(opponentGin);
    Server().QueueDeal(opponentGin);
    // Two moves for each of the two hands. The loser starts the next hand, so the player can pass
    // first in both.
    Server().ScriptBot(
        {{Move::Kind::DrawDiscard}, {Move::Kind::Finish}, {Move::Kind::DrawDiscard}, {Move::Kind::Finish}});
    std::vector<int> made;
    for (int hand = 0; hand < 2; ++hand) {
        Pass();
        EXPECT_EQ(Watch().winner, OpponentSide);
        ExpectNextHandClean();
        made.push_back(CardObjects(Scenes::Root()));
    }
    // Both counts are taken with the next hand in play. The first hand may fill the pools, but the
    // second has to manage with what is there; a difference would mean that each hand leaves more
    // cards behind.
    EXPECT_EQ(made[1], made[0]);
}

TEST_F(HandEndJourney, AJokerFinishEndsTheMatchWithTheJackpot) {
    // The ten cards dealt are already melded, 4 + 3 + 3, so the joker drawn from the stock is the
    // odd card that ends the hand.
    SitDown({.player = CardsNamed("As 2s 3s 4s 7h 7c 7d Tc Jc Qc"),
             .opponent = GinLoserHand,
             .upCard = CardNamed("8s"),
             .stock = {Card::Joker}},
            JokerTable);
    Server().ScriptBot({{Move::Kind::Pass}});
    const int64_t before = Server().Money(PlayerId());
    WaitForMyTurn();
    // The table is played to 100 and the hand brings 69, so the match ends here and the jackpot
    // can follow.
    Server().SetScores(PlayerId(), 90, 0);
    Pass();
    DrawFromStock();
    Finish();
    const Tally tally = Watch();
    // The joker doubles the loser's 22 to 44, and 25 for gin makes 69.
    EXPECT_EQ(tally.story, "PlayerOrb 0, OpponentOrb 22, JokerBanner, OpponentOrb 44, PlayerOrb 44, GinRibbon, "
                           "GinOrb 25, GinOrb 69, ResultOrb 69, PlayerJackpot");
    EXPECT_GT(Server().Money(PlayerId()), before);
    WaitForText("YOU WIN!");
    EXPECT_THAT(StrayCards(), testing::IsEmpty());
}

TEST_F(HandEndJourney, AnOpponentWhoLeavesTheResultIsNotOfferedARematch) {
    WinTheMatch();
    // Kept to tell the new table from this one, since the player still has a seat here when the
    // button is tapped.
    const int firstTable = Server().TableOf(PlayerId())->id;

    // Nobody else sits down at this table meanwhile.
    Server().SetHouseJoins(false);
    Server().MakeOpponentQuit(PlayerId());
    WaitForText("Your opponent has left the table.");
    EXPECT_FALSE(IsVisible("RematchButton"));
    Tap("NewTableButton");
    // There may be no table for a moment between the two seats, so it is tested before its id is
    // read.
    WaitUntil("the player sits at another table", [&] {
        const auto table = Server().TableOf(PlayerId());
        return table && table->id != firstTable;
    });
    WaitForScene("TableScene");
    // House players are still kept away, so the new table need not have an opponent, and either
    // state before play will do.
    WaitUntil("the new table waits for its match",
              [] { return State() == "WaitingState" || State() == "StartingState"; });
    EXPECT_FALSE(IsVisible("OpponentLeftNote"));
}

TEST_F(HandEndJourney, SomeoneNewWhoSitsDownAtTheResultIsOfferedANewMatchNotARematch) {
    WinTheMatch();
    // Read before the opponent quits, as the seat is empty afterwards.
    const auto leaver = Table().opponentSeat->Player->Id;
    Server().MakeOpponentQuit(PlayerId());
    WaitForText("Your opponent has left the table.");
    // The seat passes through empty, and the id is compared so that the one who left is not taken
    // for a newcomer.
    WaitUntil("someone new sits down", [&] {
        const auto& sitter = Table().opponentSeat->Player;
        return sitter && sitter->Id != leaver;
    });
    WaitForText("NEW MATCH");
    // The note and both buttons belong to the empty seat or the old opponent, so the newcomer's
    // arrival has to clear them.
    EXPECT_FALSE(Shows("Your opponent has left the table."));
    EXPECT_FALSE(IsVisible("RematchButton"));
    EXPECT_FALSE(IsVisible("NewTableButton"));
    Tap("NewMatchButton");
    WaitForState("StartingState");
}

TEST_F(HandEndJourney, ARushTableEndsWhenItsClockRunsOut) {
    SitDown({.player = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc 9d Kd"),
             .opponent = LoserHand,
             .upCard = CardNamed("8s"),
             .stock = CardsNamed("Kh Ks Qs Qh Jd Jh")},
            RushTable);
    // With the opponent idle and the player tapping nothing, no one knocks, and the clock is what
    // ends the hand.
    Server().SetBotIdle(true);
    const auto before = ServerScores();
    // The clock runs for a minute and a half after the deal, while the server plays every turn out.
    const Tally tally = Watch(150);
    EXPECT_EQ(Cards().finishingType, FinishingType::RushTimeout);
    // The numbers depend on how far the turns got, so the story is searched for its parts instead
    // of compared whole. A hand ended by the clock is neither gin nor an undercut and must show no
    // ribbon.
    EXPECT_NE(tally.story.find("ResultOrb"), std::string::npos) << tally.story;
    EXPECT_EQ(tally.story.find("Ribbon"), std::string::npos) << tally.story;
    ExpectServerScored(tally, before);
    ExpectNextHandClean();
}

TEST_F(HandEndJourney, APauseASnapshotOrALeaveInMidShowLeavesNoStrayCard) {
    const StackedDeal knock{.player = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc Qc 2d"),
                            .opponent = LoserHand,
                            .upCard = CardNamed("8s"),
                            .stock = CardsNamed("Kh")};
    SitDown(knock);
    // The winner of a hand lets the other start the next.
    Server().QueueDeal({.player = GinLoserHand, .opponent = GinHand, .upCard = CardNamed("Qc"), .playerStarts = false});
    Server().QueueDeal(knock);
    // One pass for the first hand, two moves for the second, in which the opponent starts and
    // takes Qc, and one pass for the third. The script runs on across hands, so a move too many or
    // too few would shift those that follow.
    Server().ScriptBot({{Move::Kind::Pass}, {Move::Kind::DrawDiscard}, {Move::Kind::Finish}, {Move::Kind::Pass}});

    const auto before = ServerScores();
    Pass();
    DrawFromStock();
    Finish();
    WaitForState("MeldingState");
    // Far enough in for cards to be on their way, so that the interruption has something to leave
    // behind.
    Step(1.2);
    Game().Pause(4);
    WaitForState("GameOverState");
    // The show was cut short, yet the 6 - 2 = 4 points have to be counted all the same.
    EXPECT_EQ(Table().playerSeat->seatScore->score, before.first + 4);
    ExpectNextHandClean();

    WaitForState("MeldingState", 3 * Patience);
    Step(3);
    // The player taps nothing in this hand; the opponent's gin brings on the show, and a fresh
    // state of the table arrives in the middle of it.
    TableManager::GetTableRefresh();
    WaitUntil("the snapshot has been applied", [] { return State() != "MeldingState"; });
    // An animation that was not stopped would set down its card within this second, after the
    // snapshot had cleared the table.
    Step(1);
    EXPECT_THAT(StrayCards(), testing::IsEmpty());
    ExpectNextHandClean();

    Pass();
    DrawFromStock();
    Finish();
    WaitForState("MeldingState", 3 * Patience);
    Step(2);
    // In the third show the opponent goes, so no next hand is dealt that could tidy up, and the
    // player's own cards have to go too.
    Server().MakeOpponentQuit(PlayerId());
    WaitForState("WaitingState");
    Step(1);
    EXPECT_THAT(StrayCards(), testing::IsEmpty());
    EXPECT_EQ(Cards().handController->HandCount(), 0);
}

} // namespace

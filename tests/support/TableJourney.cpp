/*
 * Plays at the table through the interface, with taps and drags, and checks what the client shows
 * against the server's own view of the game. `Play` turns a move into a gesture, and the gestures
 * on cards first wait for the card to lie still. `PlayOutHand` repeats a cycle of waiting for the
 * turn, comparing both sides and playing what the server advises; `PlayOutMatch` strings such
 * hands together until the match is over.
 */
#include "support/TableJourney.h"

#include <fmt/ranges.h>

#include "App/Driver/Inspection.h"
#include "Corvane/GameNetwork.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Platform/Graphics/Camera.h"
#include "support/CardNames.h"

using server::Move;

namespace {

constexpr std::int64_t GardenBet = 200;
/// A drag across the table, as a hand would make it.
constexpr double DragSeconds = 0.3;
/// Longer than a turn's start takes to be announced.
constexpr int BannerWatchFrames = 30;
/// Longer than a tap on the stock.
constexpr double HoldSeconds = 0.9;

// A card counts as moving while it is dragged or while a turn's animation is alive. The waits for
// the player's turn need both to be over.
bool AnyMoving() {
    const CardLayer& cards = *Scenes::Find<CardLayer>();
    return cards.dragController->draggingCard || std::ranges::any_of(cards.TurnSequences, &Sequence::IsAlive);
}

Card& TopOf(const CardPile& pile) {
    if (pile.Cards.empty()) {
        throw std::runtime_error("The pile is empty");
    }
    return *pile.Cards.back();
}

} // namespace

// The player holds two runs, As 2s 3s and 4h 5h 6h, and 5c 6d 9s Jh are left over, worth 5 + 6 + 9
// + 10 = 30 points. The opponent's ten cards form no meld. In the stock, 8s and Ts would make a
// run with the player's 9s.
server::StackedDeal TableJourney::OpeningDeal() {
    return {
        .player = CardsNamed("As 2s 3s 4h 5h 6h 5c 6d 9s Jh"),
        .opponent = CardsNamed("7s Qs Ah 9h 3c Jc 2d 7d Kd 8c"),
        .upCard = CardNamed("Kh"),
        .stock = CardsNamed("9c 8s 5d Ts"),
    };
}

void TableJourney::SitDown(int flags, int seat) {
    SignIn();
    // Given before a table is asked for, so that it is in place when the first hand is dealt.
    Server().SetOpeningSeat(seat);
    if (flags == 0) {
        Tap("PlayNowButton");
    } else {
        LobbyManager::GotoExitState([flags] {
            GameNetwork::SendCreateTable("0", Dynamic{{"bet", GardenBet}, {"tsc", TargetScore}, {"tf", flags}});
        });
    }
    WaitForScene("TableScene");
}

void TableJourney::LeaveMidMatch() {
    Tap("MenuButton");
    WaitForDialogs({"TableMenu"});
    Tap("LeaveTableButton");
    WaitForDialogs({"SureToExit"});
    Tap("ConfirmLeaveButton");
    WaitForScene("LobbyScene");
}

CardLayer& TableJourney::Cards() {
    return *Scenes::Find<CardLayer>();
}

TableManager& TableJourney::Manager() {
    return *Scenes::Find<TableManager>();
}

// Asks the server afresh at each call, so two calls may show different moments; keep one result
// where several values have to belong together.
server::TableView TableJourney::View() const {
    const auto view = Server().TableOf(PlayerId());
    if (!view) {
        throw std::runtime_error("The player sits at no table");
    }
    return *view;
}

std::vector<int> TableJourney::Hand() {
    return NumbersOf(Cards().handController->handCardList);
}

Card& TableJourney::HandCard(int number) {
    for (const Ref<Card>& card : Cards().handController->handCardList) {
        if (card->No() == number) {
            return *card;
        }
    }
    throw std::runtime_error(fmt::format("The hand {} holds no {}", Hand(), number));
}

// The client's state alone is not enough: its cards must have come to rest, and the server must
// agree that the player is on turn.
void TableJourney::WaitForMyTurn(double seconds) {
    WaitUntil(
        "the player is on turn", [this] { return State() == "PlayerTurnState" && !AnyMoving() && View().myTurn; },
        seconds);
}

bool TableJourney::HandIsOver() const {
    const std::string state = State();
    return state == "CheckState" || state == "MeldingState" || state == "GameOverState" || state == "RushTimerEndState";
}

void TableJourney::WaitForTheTableAgain(bool handOpens) {
    // Both are remembered from frame to frame, because a lobby or an announcement that showed only
    // briefly would be missed by a single look at the end.
    bool sawLobby = false;
    bool sawStart = false;
    const auto look = [&] {
        sawLobby = sawLobby || Scenes::ActiveName() == "LobbyScene";
        sawStart = sawStart || IsVisible("YouStart") || IsVisible("OpponentStarts");
    };
    WaitUntil(
        "the table is back",
        [&] {
            look();
            const std::string state = State();
            return Scenes::ActiveName() == "TableScene" && !state.empty() && state != "InitialState";
        },
        2 * Patience);
    // The start is announced as the turn begins, and shows for a while.
    for (int frame = 0; frame < BannerWatchFrames; ++frame) {
        Step(Driver::FrameSeconds);
        look();
    }
    EXPECT_FALSE(sawLobby);
    // A hand that opens may announce its start, but is not required to here.
    if (!handOpens) {
        EXPECT_FALSE(sawStart) << "A hand under way announced its start again";
    }
}

void TableJourney::Play(const Move& move) {
    switch (move.kind) {
    case Move::Kind::DrawStock:
        TapStock();
        break;
    case Move::Kind::DrawDiscard:
        // Dropped in the middle of the hand: with ten cards, on the one at index 5.
        TakeDiscard(Cards().handController->HandCount() / 2);
        break;
    case Move::Kind::Throw:
        Discard(move.card);
        break;
    case Move::Kind::Finish:
        // The button offers what the hand shows in its order, and the server's choice sees the best order.
        Tap("SortButton");
        TapActionButton();
        break;
    // Passing goes through the same button as finishing, without sorting the hand first.
    case Move::Kind::Pass:
        TapActionButton();
        break;
    }
}

void TableJourney::TapStock() {
    // The stock's top card is looked up anew each frame: the next card's news may lay the stock out again.
    Game().TapAt(StillPoint("the stock's top card", [] { return &TopOf(*Cards().deckPile); }));
}

void TableJourney::HoldStockAndLetGoOverTable() {
    Drag(PointOf(TopOf(*Cards().deckPile)), OverDiscards(), HoldSeconds);
}

void TableJourney::TakeDiscard(int index) {
    // The card now at `index` marks the place; an index beyond the hand throws.
    const Vec2 into = PointOf(*Cards().handController->handCardList.at(static_cast<size_t>(index)));
    Drag(PointOf(TopOf(*Cards().throwPile)), into, DragSeconds);
}

void TableJourney::Discard(int number) {
    Drag(PointOf(HandCard(number)), OverDiscards(), DragSeconds);
}

void TableJourney::MoveInHand(int number, int index) {
    const Vec2 from = PointOf(HandCard(number));
    const Vec2 to = PointOf(*Cards().handController->handCardList.at(static_cast<size_t>(index)));
    // Keeps the height of the starting point, so that the card travels sideways along the hand and
    // not out over the table.
    Drag(from, {to.x, from.y}, DragSeconds);
}

void TableJourney::TapActionButton() {
    Tap("ActionButton");
}

void TableJourney::PlayOutHand() {
    while (true) {
        WaitUntil("the player's turn or the end of the hand",
                  [this] { return HandIsOver() || (State() == "PlayerTurnState" && !AnyMoving() && View().myTurn); });
        if (HandIsOver()) {
            return;
        }
        ExpectAgreesWithServer();
        const auto advice = View().advice;
        ASSERT_TRUE(advice.has_value());
        const size_t before = Hand().size();
        Play(*advice);
        // Without this wait the next round could still see the old turn and play a second move on
        // it. A draw shows in the size of the hand, from 10 to 11 cards, while a pass shows in the
        // turn going over.
        WaitUntil("the server has taken the move",
                  [this, before] { return HandIsOver() || !View().myTurn || View().hand.size() != before; });
    }
}

int TableJourney::PlayOutMatch() {
    constexpr int ScoreBeforeTheEnd = TargetScore - 12;
    constexpr int MostHands = 10;
    // A hand of straight gin can run through the stock more than once.
    constexpr double LongestHand = 600;
    for (int hands = 1;; ++hands) {
        // The state of the last hand's end may still stand here, and `PlayOutHand` would take it
        // for the end of the new hand and return at once.
        WaitUntil("a hand is being played", [this] { return View().playing && !HandIsOver(); }, 2 * Patience);
        // The first hand is played from the scores as they are. In the second, both sides are put
        // 12 points short of the target, so that a modest win by either one ends the match; a
        // target of 100 would give 88.
        if (hands == 2) {
            WaitForMyTurn(4 * Patience);
            // The scores reach the table with a snapshot, as after a reconnection.
            Server().SetScores(PlayerId(), ScoreBeforeTheEnd, ScoreBeforeTheEnd);
            TableManager::GetTableRefresh();
            Step(0.5);
        }
        PlayOutHand();
        WaitForState("GameOverState", LongestHand);
        if (Manager().isGameOver) {
            return hands;
        }
        if (hands == MostHands) {
            GiveUp("The match does not end");
        }
    }
}

void TableJourney::ExpectAgreesWithServer() {
    // Anything that the server has sent meanwhile arrives.
    Step(0.1);
    // Taken once after the step, so that all comparisons are with the same moment. The hand and
    // the discards must agree in their order too, while the stock and the opponent's hand are
    // compared by count.
    const server::TableView view = View();
    const CardLayer& cards = Cards();
    EXPECT_EQ(Hand(), view.hand);
    EXPECT_EQ(NumbersOf(cards.throwPile->Cards), view.discards);
    EXPECT_EQ(cards.deckPile->Count(), view.stockCount);
    EXPECT_EQ(cards.opponentPile->Count(), std::ssize(view.opponentHand));
    ExpectScoresAgree(view);
}

void TableJourney::ExpectScoresAgree(const server::TableView& view) {
    EXPECT_EQ(Manager().playerSeat->seatScore->score, view.score);
    EXPECT_EQ(Manager().opponentSeat->seatScore->score, view.opponentScore);
}

/// Waits for the card to lie still too: one that is still flying in may pass over another.
Vec2 TableJourney::PointOf(const Card& card) {
    return StillPoint(fmt::format("the card {}", card.No()), [&card] { return &card; });
}

Vec2 TableJourney::StillPoint(const std::string& what, const std::function<const Card*()>& card) {
    constexpr float Stillness = 1;
    std::optional<Vec2> point;
    WaitUntil(fmt::format("{} lies still", what), [&] {
        // Compares the point with that of the check before. Positions of 400, 412 and 412.4 pass
        // at the third check, where the distance is 0.4. A check that finds no point empties
        // `point`, so two good ones in a row are needed again.
        const auto before = std::exchange(point, inspect::PressPointOf(card()->GetNode()));
        return before && point && glm::distance(*before, *point) < Stillness;
    });
    return *point;
}

Vec2 TableJourney::ScreenPointOf(const Node& node) {
    return Camera::Main()->WorldToScreen(node.Position());
}

// Aims at the pile itself and not at its top card, so it also serves while the pile is empty,
// where `TopOf` would throw.
Vec2 TableJourney::OverDiscards() {
    return ScreenPointOf(Cards().throwPile->GetNode());
}

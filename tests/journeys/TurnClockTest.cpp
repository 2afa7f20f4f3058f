#include "Game/Scripts/Table/CardController/DragController.h"
#include "Game/Scripts/Table/FinishingType.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

using server::Move;

namespace {

/// The seat's bar shows the turn as over half a second before the server's clock does.
constexpr float ClockShownEmpty = 0.5f;

class TurnClockTest : public TableJourney {
protected:
    static bool MayMoveACard() {
        const DragController& drag = *Cards().dragController;
        return drag.canPickCardFromDeck || drag.canPickCardFromThrow || drag.canThrowCard;
    }

    /// Frame by frame, until the seat's clock shows that little of the turn.
    void RunClockDownTo(float seconds) {
        WaitUntil("the turn's clock runs down", [seconds] { return Manager().remainingTime <= seconds; }, 30);
    }
};

TEST_F(TurnClockTest, WhatTheServerDoesForAnAbsentPlayerIsToldOnScreen) {
    SitDown();
    Server().SetBotIdle(true);
    WaitForMyTurn(4 * Patience);

    // Once the clock shows the turn's end, nothing can be started that the server would no longer take.
    RunClockDownTo(ClockShownEmpty - 0.2f);
    EXPECT_FALSE(CanTap("ActionButton"));
    EXPECT_FALSE(MayMoveACard());
    WaitForText("Your time ran out, so you passed.");

    WaitForMyTurn(3 * Patience);
    EXPECT_FALSE(Shows("Your time ran out")) << "the notice of an earlier turn is gone";
    WaitForText("Your time ran out: a card was drawn and discarded for you.", 2 * Patience);
    WaitUntil("the server's discard is shown", [] { return Hand().size() == 10; });

    // Turn after turn, until the server gives the seat away.
    WaitForText("the table gave your seat away", 20 * Patience);
    EXPECT_EQ(Server().TableOf(PlayerId()), std::nullopt);
    Tap("ToLobbyButton");
    WaitForScene("LobbyScene");
    WaitForPressPoint("PlayNowButton");
}

TEST_F(TurnClockTest, APlayerWhoDrewBeforeTheClockRanOutHearsOnlyOfTheDiscard) {
    SitDown();
    Server().SetBotIdle(true);
    WaitForMyTurn(4 * Patience);
    TakeDiscard(5);
    WaitUntil("the up-card is in the hand", [] { return Hand().size() == 11; });
    WaitForText("Your time ran out: a card was discarded for you.", 2 * Patience);
    EXPECT_FALSE(Shows("drawn and discarded"));
    EXPECT_EQ(Hand().size(), 10U);
}

TEST_F(TurnClockTest, AKnockTappedAsTheClockRunsOutCounts) {
    SignIn();
    Server().QueueDeal({.player = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc Qc 2d"),
                        .opponent = CardsNamed("2h 3h 4h 9s 9h 9d Ad 4s 5d Kc"),
                        .upCard = CardNamed("8s"),
                        .stock = CardsNamed("Kh")});
    Server().ScriptBot({{Move::Kind::Pass}});
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitForMyTurn(4 * Patience);
    TapActionButton();
    WaitForMyTurn(2 * Patience);
    TapStock();
    WaitUntil("the card is in the hand", [] { return Hand().size() == 11; });

    RunClockDownTo(ClockShownEmpty + 0.1f);
    TapActionButton();
    WaitForState("MeldingState", Patience);
    EXPECT_EQ(Cards().finishingType, FinishingType::Knock);
    EXPECT_THAT(Server().RefusedMoves(), testing::IsEmpty());
}

} // namespace

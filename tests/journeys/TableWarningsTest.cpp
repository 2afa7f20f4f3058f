#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
#include "LocalServer/Realtime/Protocol.h"
#include "support/TableJourney.h"

namespace {

using Warning = GamePlayWarnings::TableWarning;

class TableWarningsTest : public TableJourney {
protected:
    static GamePlayWarnings& Warnings() { return *Manager().gamePlayWarnings; }
    static bool IsUp() { return Warnings().container->ActiveInHierarchy(); }

    /// The one label that the toast shows.
    static Warning Shown() {
        std::optional<Warning> shown;
        for (size_t index = 0; index < Warnings().warningLabels.size(); ++index) {
            if (Warnings().warningLabels[index]->ActiveSelf()) {
                EXPECT_FALSE(shown) << "two labels at once";
                shown = static_cast<Warning>(index);
            }
        }
        return shown.value_or(Warning::None);
    }

    static float ScaleOf(Warning warning) {
        return Warnings().warningLabels.at(static_cast<size_t>(warning))->LocalScale().x;
    }
};

TEST_F(TableWarningsTest, ARepeatedWarningBouncesAndEveryWarningKeepsTheToastUpForTwoSeconds) {
    SitDown();
    WaitForMyTurn(4 * Patience);

    Warnings().Refresh(Warning::NotYourTurn);
    Step(1.5);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(Shown(), Warning::NotYourTurn);

    Warnings().Refresh(Warning::NotYourTurn);
    Step(0.05);
    EXPECT_GT(ScaleOf(Warning::NotYourTurn), 1.0f);
    Step(1.5);
    EXPECT_TRUE(IsUp()) << "the repeat starts the two seconds again";
    EXPECT_FLOAT_EQ(ScaleOf(Warning::NotYourTurn), 1.0f);

    Warnings().Refresh(Warning::CantPickFromDeck);
    EXPECT_EQ(Shown(), Warning::CantPickFromDeck);
    Step(1.9);
    EXPECT_TRUE(IsUp());
    Step(0.5);
    EXPECT_FALSE(IsUp());

    // One raised while the toast slides away brings it back.
    Warnings().Refresh(Warning::AlreadyPickedCard);
    Step(2.03);
    Warnings().Refresh(Warning::NeedToPickCardFirst);
    Step(1.0);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(Shown(), Warning::NeedToPickCardFirst);
}

TEST_F(TableWarningsTest, AWarningEndsWithTheTurnAndNoneFollowsTheDiscard) {
    SitDown();
    Server().SetBotIdle(true);
    WaitForMyTurn(4 * Patience);
    TakeDiscard(5);
    WaitUntil("the up-card is in the hand", [] { return Hand().size() == 11; });
    // A second draw is refused; the discard that follows hands the turn over, and the refusal goes with it.
    TapStock();
    WaitUntil("the refusal shows", [] { return IsUp(); });
    EXPECT_EQ(Shown(), Warning::AlreadyPickedCard);
    Discard(Hand()[0]);
    WaitForState("OpponentTurnState");
    Step(0.3);
    EXPECT_FALSE(IsUp());

    // While the server's answer to a discard is on its way, a card let go over the table is no discard to refuse.
    WaitForMyTurn(3 * Patience);
    TapStock();
    WaitUntil("the card is in the hand", [] { return Hand().size() == 11; });
    Server().SetOutgoingHook([](int, Dynamic& message) { return message.ToLong("action") != server::Action::SetTurn; });
    Discard(Hand()[0]);
    Step(0.5);
    ASSERT_EQ(State(), "PlayerTurnState");
    Drag(PointOf(HandCard(Hand()[1])), OverDiscards());
    Step(0.3);
    EXPECT_FALSE(IsUp()) << static_cast<int>(Shown());
    EXPECT_EQ(Hand().size(), 10U);
    Server().SetOutgoingHook({});
}

} // namespace

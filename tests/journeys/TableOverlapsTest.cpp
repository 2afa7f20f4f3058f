/*
 * Plays scripted hands at two window sizes and compares screen rectangles, so that a caption, a
 * ribbon or a toast that covers something the player needs is found. The server gets its deal and
 * the opponent's script before the table is entered, and the tests then work the game by taps and
 * pointer moves. Positions are read from live nodes, frame by frame where things move. Most checks
 * ask for no overlap, while the ribbon may cross the avatar as long as it is drawn above it.
 */
#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Table/CardController/DragController.h"
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"
#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/UI/GameOver.h"
#include "Game/Scripts/Table/UI/TableTop.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

using server::Move;

namespace {

// Melds are 2h 3h 4h and the three nines; Ad 5c 6d Kh stay as 1 + 5 + 6 + 10 = 22 points. It
// shares no card with the two hands below or with the up-card, since all are dealt from one deck.
const std::vector<int> LoserHand = CardsNamed("2h 3h 4h 9s 9h 9c Ad 5c 6d Kh");
/// With the up-card, the queen of clubs, a gin.
const std::vector<int> GinHand = CardsNamed("As 2s 3s 4s 7h 7c 7d Tc Jc 8d");
/// With the same up-card, a knock with two points.
const std::vector<int> KnockHand = CardsNamed("As 2s 3s 7h 7c 7d Tc Jc 2d 3c");

// Both sides must be above zero, so rectangles that only share an edge, with a shared width or
// height of 0, do not meet.
bool Meet(const Rect& one, const Rect& other) {
    const Rect shared = one.Intersection(other);
    return shared.Width() > 0 && shared.Height() > 0;
}

// A node without a screen rectangle makes value() throw, so it cannot pass for one that is clear
// of everything.
Rect RectOf(const Node& node) {
    return inspect::ScreenRectOf(node).value();
}

/// What the table shows does not lie over what the player needs to see, at either of the screens that the game is
/// made for.
class TableOverlapsTest : public TableJourney, public testing::WithParamInterface<glm::ivec2> {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp and the test's body, so the size
    // is there before the game is started.
    TableOverlapsTest() { options.size = GetParam(); }

    // Writes a picture only when TABLE_PICTURES names a folder. The window size is part of the
    // file's name, so the runs at the two sizes do not overwrite each other's pictures.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("TABLE_PICTURES")) {
            Screenshot(fmt::format("{}/{}-{}x{}.png", folder, name, GetParam().x, GetParam().y));
        }
    }

    /// The opponent takes the up-card and ends the hand with that hand.
    void LoseTo(const std::vector<int>& opponent) {
        SignIn();
        // Deal and script have to be in place before PlayNowButton leads to the table, or the hand
        // could start without them.
        Server().QueueDeal({.player = LoserHand, .opponent = opponent, .upCard = CardNamed("Qc")});
        Server().ScriptBot({{Move::Kind::DrawDiscard}, {Move::Kind::Finish}});
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        WaitForMyTurn(4 * Patience);
        // The hand ends the match, so that its result is shown too.
        Server().SetScores(PlayerId(), 0, 90);
        // The player passes on the queen of clubs, which leaves it for the opponent's scripted
        // draw. With it the knock hand has Tc Jc Qc, throws 3c and keeps 2d for its two points;
        // the gin hand throws 8d and keeps nothing.
        TapActionButton();
        WaitForState("MeldingState", 3 * Patience);
    }

    void ExpectResultCaptionClearOfCards(const std::vector<int>& opponent, std::string_view caption) {
        LoseTo(opponent);
        const DeadWoodManager::Orb& orb = Cards().deadWoodManager->orbs[DeadWoodManager::ResultOrb];
        WaitUntil("the result orb opens", [&] { return orb.orbObject->ActiveInHierarchy(); }, 3 * Patience);
        // It waits where the two orbs met before it flies to the winner.
        Step(0.3);
        Picture(fmt::format("result-orb-{}", caption));
        // The orb has several looks, and the one switched on holds the caption to measure. The
        // assertion after it keeps the end iterator from being dereferenced.
        const auto look = std::ranges::find_if(orb.orbTypes, [](const Ref<Node>& each) { return each->ActiveSelf(); });
        ASSERT_NE(look, orb.orbTypes.end());
        const Node& plate = *(*look)->Find("Caption");
        EXPECT_TRUE(Shows(caption));
        const auto cards = ShownMeldCards();
        // Without a floor, the loop below would pass on an empty list. In the knock, the melds
        // alone make 9 cards for the opponent and 6 for the player, 15 together.
        EXPECT_GE(cards.size(), 15U);
        for (const Card* card : cards) {
            EXPECT_FALSE(Meet(RectOf(plate), RectOf(card->GetNode()))) << "over the card " << card->No();
        }
    }

    // The pointers are borrowed from the scene, so use them before further frames can remove the
    // nodes.
    static std::vector<const Card*> ShownMeldCards() {
        std::vector<const Card*> cards;
        inspect::ForEachActiveNode([&](Node& node) {
            if (const Card* card = node.Get<Card>(); card && card->Source() == CardSource::Melding && card->No() >= 0) {
                cards.push_back(card);
            }
        });
        return cards;
    }
};

TEST_P(TableOverlapsTest, TheCaptionOfAnOpponentsKnockLeavesTheRowsOfCardsInSight) {
    ExpectResultCaptionClearOfCards(KnockHand, "OPPONENT SCORES");
}

TEST_P(TableOverlapsTest, TheCaptionOfAnOpponentsGinLeavesTheRowsOfCardsInSight) {
    ExpectResultCaptionClearOfCards(GinHand, "GIN");
}

TEST_P(TableOverlapsTest, TheResultsRibbonIsDrawnOverTheSeatsThatMoveBesideIt) {
    LoseTo(GinHand);
    WaitForState("GameOverState", 3 * Patience);
    const SpriteRenderer& ribbon = *Manager().uiLayer->gameOver->resultSprite;
    const Node& avatar = *Manager().opponentSeat->avatar->GetNode().Find("Rim");
    // Here an overlap is allowed, and in each frame that has one the ribbon's sorting order must
    // be strictly higher; an equal order fails too.
    int crossings = 0;
    for (double shown = 0; shown < 1.5; shown += Driver::FrameSeconds) {
        Game().Frame();
        if (Meet(RectOf(ribbon.GetNode()), RectOf(avatar))) {
            ++crossings;
            EXPECT_GT(ribbon.SortingOrder(), avatar.Get<SpriteRenderer>()->SortingOrder());
        }
        if (crossings == 1) {
            Picture("result-ribbon");
        }
    }
    EXPECT_TRUE(Shows("YOU LOST"));
}

TEST_P(TableOverlapsTest, TheWarningMakesWayForACardCarriedToThePile) {
    SitDown();
    WaitForMyTurn(4 * Patience);
    // The stock is closed in the opening.
    TapStock();
    const Node& toast = *Manager().gamePlayWarnings->container;
    WaitUntil("the warning shows", [&] { return toast.ActiveInHierarchy(); });

    // The toast is up before the drag begins, so the card is carried towards a warning that is
    // already showing.
    const Card& card = HandCard(Hand()[3]);
    const Vec2 from = PointOf(card);
    const Vec2 to = OverDiscards();
    Game().Pointer(from, true);
    constexpr int Steps = 12;
    for (int step = 1; step <= Steps; ++step) {
        // The cast keeps the division from being one of integers, which would give 0 until the
        // last step. A frame after each twelfth of the way lets the game follow the movement.
        Game().Pointer(from + (to - from) * (static_cast<float>(step) / Steps), true);
        Game().Frame();
    }
    Step(0.4);
    Picture("warning-carried");
    // The pointer is still down, so the card must still be in the drag; otherwise the next check
    // would measure a card that had gone back to the hand.
    ASSERT_TRUE(Cards().dragController->draggingCard);
    EXPECT_FALSE(toast.ActiveInHierarchy() && Meet(RectOf(toast), RectOf(card.GetNode())));
    Game().Pointer(to, false);
}

TEST_P(TableOverlapsTest, TheMissionToastLeavesTheClothsLogoAndWhatIsAboveItInSight) {
    SignIn();
    Server().AdvanceMission(PlayerId(), 0, 1);
    // The progress has to reach the client before the table is opened, as the toast is expected
    // there.
    WaitUntil("the mission has moved on", [] { return !Missions::UpdatedList().empty(); });
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitUntil("the toast shows", [] { return IsVisible("MissionToast/Container"); });
    const Node& toast = NodeNamed("MissionToast/Container");
    const Seat& seat = *Manager().opponentSeat;
    // The seat has one plate for a seated player and one for an empty place. Both are listed, and
    // the loop measures whichever is active in that frame.
    const std::vector<const Node*> neighbours = {seat.hasPlayerContainer->Find("Plate"),
                                                 seat.noPlayerContainer->Find("Plate"), &NodeNamed("PiggyButton")};
    const TableTop& top = *Manager().uiLayer->tableTop;
    const std::vector<const Node*> logos = {top.gameLogo.Get(),        top.jokerLogo.Get(),
                                            top.rushLogo.Get(),        top.jokerNRushLogo.Get(),
                                            top.straightGinLogo.Get(), top.knockNGinLogo.Get()};
    // The house sits down while the toast is up, and the logo comes with the countdown.
    int framesWithLogo = 0;
    // Ends when the toast goes, or after ten seconds if it never does.
    for (double shown = 0; IsVisible("MissionToast/Container") && shown < 10; shown += Driver::FrameSeconds) {
        Game().Frame();
        const Rect place = RectOf(toast);
        bool logoShown = false;
        for (const Node* logo : logos) {
            if (logo->ActiveInHierarchy()) {
                logoShown = true;
                EXPECT_FALSE(Meet(place, RectOf(*logo))) << logo->Name() << " in " << State();
            }
        }
        for (const Node* neighbour : neighbours) {
            if (neighbour->ActiveInHierarchy()) {
                EXPECT_FALSE(Meet(place, RectOf(*neighbour))) << neighbour->Name() << " in " << State();
            }
        }
        // The counter goes up only in frames that show a logo, because && skips the increment
        // otherwise. The picture is therefore taken once, at the tenth such frame.
        if (logoShown && ++framesWithLogo == 10) {
            Picture("mission-toast");
        }
    }
    // Had no logo appeared while the toast was up, the checks on logos would have passed without
    // measuring one.
    EXPECT_GT(framesWithLogo, 0);
}

// Names such as 1688x780 use only letters and digits, as GoogleTest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(Screens, TableOverlapsTest, testing::Values(glm::ivec2(1688, 780), glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace

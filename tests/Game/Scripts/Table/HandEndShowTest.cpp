/*
 * Plays the show at the end of a hand on a built table and checks what a player would see and
 * when. Each ending is described by text lists, which Start turns into the state of the card
 * controller before it chains the parts of the show. Watch then steps through the frames and
 * writes down orbs and banners as they appear, while Row reads the visible cards by their place on
 * the screen. Clear has to run between two shows of one test. Whatever a test does, the logged
 * errors are compared with the expected ones when it ends.
 */
#include "Game/Scenes/Table/HandEndShow.h"

#include <limits>
#include <map>

#include "Game/Scripts/Table/CardController/CardKoAnimator.h"
#include "Game/Scripts/Table/CardController/MeldingNew.h"
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"
#include "Game/Scripts/Table/DeadWood/JackPotManager.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "support/CardTableTest.h"

using testing::IsEmpty;

namespace {

/// An end-of-hand list from a text in which "|" parts the melds and "/" comes before the deadwood.
std::vector<int> EndList(const std::string& text) {
    std::istringstream words(text);
    std::vector<int> list;
    for (std::string word; words >> word;) {
        // Words are parted by blanks, so the two marks need blanks around them as well. An empty
        // text gives an empty list, which is how an ending without lay-offs is passed.
        list.push_back(word == "|" ? MeldingNew::MeldGap : word == "/" ? MeldingNew::DeadWoodFollows : CardNamed(word));
    }
    return list;
}

struct Ending {
    FinishingType type;
    // Finisher and winner are seats, 0 for the player and 1 for the opponent. They differ in an
    // undercut.
    int finisher;
    int winner;
    /// The finishing card, if there is one.
    std::string card;
    // These two lists belong to the seats, whoever finished or won.
    std::string player;
    std::string opponent;
    /// The finisher's list with the lay-offs, if there are any.
    std::string layOffs;
    int64_t jackpot = 0;
};

// These texts must stay above the endings: globals of one source file are initialised in the order
// of their definition, and the endings copy them.
const std::string GinHand = "As 2s 3s 4s | 7h 7c 7d | Tc Jc Qc /";
const std::string KnockHand = "As 2s 3s | 7h 7c 7d | Tc Jc Qc / 7s";
// In Knock this hand loses, but Undercut gives the same cards to the winner. Its 4s and Kc can be
// laid off, which leaves 1 + 5 = 6 points of deadwood.
const std::string LoserHand = "2h 3h 4h | 9s 9h 9d / Ad 4s 5d Kc";

const Ending Knock{FinishingType::Knock,
                   0,
                   0,
                   "Kh",
                   "As 2s 3s | 7h 7c 7d | Tc Jc Qc / 2d",
                   LoserHand,
                   "As 2s 3s 4s | 7h 7c 7d | Tc Jc Qc Kc / 2d"};
const Ending Undercut{
    FinishingType::Undercut, 1, 0, "Kh", LoserHand, KnockHand, "As 2s 3s 4s | 7h 7c 7d | Tc Jc Qc Kc / 7s"};
const Ending JokerGin{FinishingType::Gin, 0, 0, "X", GinHand, "2h 3h 4h / Ad 5d 6c 8s 9h Jd Kc", "", 48'500};
/// No show is longer.
const Ending OpponentGin{FinishingType::Gin, 1, 1, "X", "2h 3h 4h | 9s 9h 9d | 2d 3d 4d / Kc", GinHand, "", 900};
// Nobody finishes with a card here, so the text is empty and Start passes -1 as the card.
const Ending TimeUp{FinishingType::RushTimeout, 1, 1, "", "/ As 2h 3c 4d 5s 6h 7c 8d 9s Th", LoserHand, ""};

class HandEndShowTest : public CardTableTest {
protected:
    // In seconds, compared with the duration of a whole show.
    static constexpr float ServerPause = 14;

    explicit HandEndShowTest(int width = 1688, int height = 780) : CardTableTest(width, height) {
        const BuildScope scope;
        // The scores come first because the show is built with references to both of them.
        scores = {AddScore({-720, -320}), AddScore({420, 320})};
        BuildHandEndShow(world, *scores[0], *scores[1]);
    }

    // An error that a test does not announce in expectedErrors fails it, even if all its own
    // checks pass.
    void TearDown() override { EXPECT_EQ(log.Errors(), expectedErrors); }

    SeatScore& AddScore(Vec2 place) const {
        Node& panel = world.AddFacing("Score", place);
        auto& score = panel.Add<SeatScore>();
        // One node serves as the panel, as the target of the merging deadwood and, below, as the
        // holder of the label. A test can therefore compare an orb's place with the score's own
        // node.
        score.scorePanel = score.deadWoodMergeTargetTransform = panel;
        score.scoreLabel = panel.Add<WorldText>();
        return score;
    }

    /// Deals the hand as it stood, and starts its show the way the melding state does.
    Sequence Start(const Ending& ending) {
        // A player who finishes still holds the finishing card when the show begins, so eleven
        // cards are laid. If the opponent finishes, the player has just the cards of the list.
        std::string held = ending.player + " " + (ending.finisher == 0 ? ending.card : "");
        // The list marks are no cards and must go before the text is laid out as a hand.
        std::erase_if(held, [](char letter) { return letter == '|' || letter == '/'; });
        Lay(held, "6d Qh");
        cards->finishingType = ending.type;
        cards->finisherIndex = ending.finisher;
        cards->winnerIndex = ending.winner;
        cards->cardToBeFinishedWith = ending.card.empty() ? -1 : CardNamed(ending.card);
        cards->endCards = {EndList(ending.player), EndList(ending.opponent)};
        cards->layOffs = EndList(ending.layOffs);
        cards->earnedJackpot = ending.jackpot;

        const Sequence show = Sequence::Create(cards);
        if (cards->IsKnockedOut()) {
            show.Chain(cards->StartKnockOut());
        }
        // The table is cleared behind the knock-out, since the finishing card first has to land on
        // the discards that this removes.
        show.ChainCallback([this] { cards->ClearTableCards().Forget(); });
        show.Group(cards->CameraMovement(true, false));
        show.Group(cards->StartMeldingNew());
        show.Chain(cards->DeadWoodsMerge());
        // The jackpot part is added only for an amount above zero; the stories of the other
        // endings have no jackpot banner.
        return ending.jackpot > 0 ? show.Chain(cards->JackPotAnimate()) : show;
    }

    void Clear() const {
        cards->ClearAllCards().Forget();
        cards->CameraMovement(false, true);
        Settle();
    }

    /// Plays the show out. Tells each number that an orb showed and each banner, in the order of their appearance.
    std::string Watch(const Sequence& show) const {
        // Holds the last text seen for each node, by name. A missing entry reads as empty, so the
        // first sight of a node counts as a change.
        std::string story;
        std::map<std::string, std::string> before;
        const auto note = [&](const Node& node, const std::string& seen) {
            // A hidden node counts as empty text, so an orb that disappears and comes back with
            // the same number is told twice.
            const std::string now = node.ActiveInHierarchy() ? seen : "";
            // The exchange stores the new text and compares the old one in a single step. Hiding
            // is remembered but adds nothing to the story.
            if (std::exchange(before[node.Name()], now) != now && !now.empty()) {
                story += (story.empty() ? "" : ", ") + now;
            }
        };
        while (show.IsAlive()) {
            Frames();
            // Orbs are noted before banners, which settles the order of things that appear in the
            // same frame.
            for (const DeadWoodManager::Orb& orb : cards->deadWoodManager->orbs) {
                note(*orb.orbObject, orb.orbObject->Name() + " " + orb.orbValueLabel->Shown());
            }
            for (const char* banner :
                 {"Explosion", "JokerBanner", "GinRibbon", "UnderCutRibbon", "PlayerJackpot", "OpponentJackpot"}) {
                note(*Root().Find(banner), banner);
            }
        }
        return story;
    }

    /// The cards that can be seen in a seat's row, from left to right. Faded ones are given as their number plus 100.
    std::vector<int> Row(size_t seat) const {
        // The map sorts the cards by their screen position. Two cards at exactly the same place
        // would leave one entry, and the comparison in the test would then miss a card.
        std::map<float, int> row;
        for (const Card* card : CardsInSight(cards->meldingNews[seat]->GetNode())) {
            const float x = world.camera->WorldToScreen(card->GetNode().Position()).x;
            // Card numbers stay far below 100, so a faded card cannot be taken for another one.
            row[x] = card->No() + (card->Fade() < 1 ? 100 : 0);
        }
        std::vector<int> numbers;
        // Starts at the left edge of the screen, so the first card needs the same room as the gaps
        // between cards.
        float last = -Screen::Size().x / 2;
        for (const auto& [x, number] : row) {
            // Each card must stand more than 45 pixels right of the one before, or it would hide
            // that card's index. The exchange returns the old place and keeps the new one for the
            // next round.
            EXPECT_GT(x - std::exchange(last, x), 45) << "the index of the card before " << number << " is covered";
            numbers.push_back(number);
        }
        return numbers;
    }

    // Walks the whole subtree, including the children of hidden nodes; cards below those are left
    // out because they are not active in the hierarchy.
    static std::vector<const Card*> CardsInSight(const Node& node) {
        std::vector<const Card*> found;
        if (const Card* card = node.Get<Card>(); card && node.ActiveInHierarchy()) {
            found.push_back(card);
        }
        for (const Node* child : node.Children()) {
            std::ranges::copy(CardsInSight(*child), std::back_inserter(found));
        }
        return found;
    }

    std::array<Ref<SeatScore>, 2> scores;
    std::vector<std::string> expectedErrors;
};

int Faded(std::string_view name) {
    return CardNamed(name) + 100;
}

TEST_F(HandEndShowTest, EachEndingTellsItsStoryWithinTheServersPause) {
    // The numbers follow from the hands. Knock: 6 - 2 = 4. Undercut: 7 - 6 = 1, then 25 + 1 = 26.
    // JokerGin: 49 doubled by the joker is 98, and 25 more make 123. OpponentGin: 10 doubled is
    // 20, plus 25 is 45. TimeUp: 55 - 20 = 35.
    const std::vector<std::pair<Ending, std::string>> stories{
        {Knock, "PlayerOrb 2, OpponentOrb 6, PlayerOrb 4, ResultOrb 4"},
        {Undercut, "PlayerOrb 6, OpponentOrb 7, PlayerOrb 1, UnderCutRibbon, UnderCutOrb 25, UnderCutOrb 26, "
                   "ResultOrb 26"},
        {JokerGin, "Explosion, PlayerOrb 0, OpponentOrb 49, JokerBanner, OpponentOrb 98, PlayerOrb 98, GinRibbon, "
                   "GinOrb 25, GinOrb 123, ResultOrb 123, PlayerJackpot"},
        {OpponentGin, "PlayerOrb 10, OpponentOrb 0, JokerBanner, PlayerOrb 20, OpponentOrb 20, GinRibbon, GinOrb 25, "
                      "GinOrb 45, ResultOrb 45, OpponentJackpot"},
        {TimeUp, "PlayerOrb 55, OpponentOrb 20, OpponentOrb 35, ResultOrb 35"},
    };
    for (const auto& [ending, story] : stories) {
        const Sequence show = Start(ending);
        EXPECT_LE(show.Duration(), ServerPause) << story;
        EXPECT_EQ(Watch(show), story);
        Clear();
    }
}

TEST_F(HandEndShowTest, TheFinishingCardLandsOnTheDiscardsAndTheStockScatters) {
    // One ending finished by the player and one by the opponent.
    for (const Ending& ending : {JokerGin, Undercut}) {
        Start(ending);
        // Stops 0.05 seconds before the knock-out is over, when the card has landed but the
        // discards and the stock are still on the table.
        Seconds(cards->knockOutTotalUpDuration + cards->knockOutTotalDownDuration + cards->koEndDelay - 0.05);
        const Card& card = *cards->cardKoAnimator->slot->GetInChildren<Card>();
        const Node& place = cards->throwPile->GetTopCard();
        EXPECT_EQ(card.No(), CardNamed(ending.card));
        EXPECT_LT(glm::distance(card.GetNode().Position(), place.Position()), 0.01f);
        EXPECT_LT(AngleBetween(card.GetNode().Rotation(), place.Rotation()), 0.5f);
        // Holds for both endings: the player's joker has left a hand of eleven, while in the
        // undercut the ten cards were never touched.
        EXPECT_EQ(hand->HandCount(), 10);
        EXPECT_EQ(cards->deckPile->Count(), cards->deckPile->numberOfCardsToAnimate);
        for (const Ref<Node>& slot : cards->deckPile->fallSlots) {
            // Has to be an assertion that stops the test, because the next line reads the first
            // child.
            ASSERT_EQ(slot->ChildCount(), 1);
            EXPECT_LT(glm::length(slot->Child(0).LocalPosition()), 0.01f);
        }
        Tween::CompleteAll();
        Clear();
    }
}

TEST_F(HandEndShowTest, LayOffsJoinTheirMeldsAndLeaveFadedCopies) {
    Watch(Start(Knock));
    EXPECT_EQ(Row(0), CardsNamed("As 2s 3s 4s 7h 7c 7d Tc Jc Qc Kc 2d"));
    std::vector<int> opponent = CardsNamed("2h 3h 4h 9s 9h 9d Ad 4s 5d Kc");
    // Places 7 and 9 of the opponent's row are the 4s and the Kc. They stay there as faded copies
    // while the real cards join the finisher's runs.
    opponent[7] = Faded("4s");
    opponent[9] = Faded("Kc");
    EXPECT_EQ(Row(1), opponent);
    EXPECT_EQ(cards->meldingNews[0]->MeldCards[3]->LayOff(), 1);
}

TEST_F(HandEndShowTest, ALaidOffJokerIsSeenWhenTheFinisherHoldsTheOtherOne) {
    // Both jokers have the same number, so the number alone cannot tell the finisher's own X in
    // the first meld from the one laid off on the sevens.
    Watch(Start({FinishingType::Knock, 0, 0, "Kh", "As X 3s | 7h 7c 7d | Tc Jc Qc / 2d",
                 "2h 3h 4h | 9s 9h 9d / Ad 4c 5d X", "As X 3s | 7h 7c 7d X | Tc Jc Qc / 2d"}));
    EXPECT_EQ(Row(0), CardsNamed("As X 3s 7h 7c 7d X Tc Jc Qc 2d"));
    EXPECT_EQ(Row(1).back(), Faded("X"));
}

TEST_F(HandEndShowTest, AnUnsoundReportIsShownAsWellAsItCanBe) {
    // Twelve cards a side, a lay-off behind the deadwood, and one that the opponent does not hold.
    Watch(Start({FinishingType::Knock, 1, 1, "Kh", "/ As 2h 3c 4d 5s 6h 7c 8d 9s Th Kc",
                 "Ah 2h 3h 4h 5h 6h | 7s 8s 9s Ts Js Qs /", "Ah 2h 3h 4h 5h 6h 7h | 7s 8s 9s Ts Js Qs / Kc"}));
    // The 7h is shown although the player does not hold it, and the Kc stays at the end. The list
    // expected here has a gap between the melds but no mark before the deadwood.
    EXPECT_EQ(NumbersOf(cards->meldingNews[1]->MeldCards), EndList("Ah 2h 3h 4h 5h 6h 7h | 7s 8s 9s Ts Js Qs Kc"));
    // 19 is the 7h. It is set after the show has played, in time for TearDown to read it.
    expectedErrors = {"Layoff Card could not found with no : 19"};
}

TEST_F(HandEndShowTest, TheWinnersScoreChangesWhenThePointsReachIt) {
    // The total after the hand, already known to the score; the label is still empty and must stay
    // so until the orb arrives.
    scores[0]->score = 26;
    scores[0]->tableScore = 100;
    const Sequence show = Start(Undercut);
    // Ends on the first frame that shows a score. If none ever appears, the show runs out and the
    // comparison below fails.
    while (show.IsAlive() && scores[0]->scoreLabel->Shown().empty()) {
        Frames();
    }
    const Node& orb = *cards->deadWoodManager->orbs[DeadWoodManager::ResultOrb].orbObject;
    EXPECT_EQ(scores[0]->scoreLabel->Shown(), "26/100");
    EXPECT_TRUE(orb.ActiveInHierarchy());
    EXPECT_LT(glm::distance(orb.Position(), scores[0]->GetNode().Position()), 0.3f);
}

TEST_F(HandEndShowTest, TheJackpotCountEndsOnTheExactAmount) {
    // The largest 64-bit amount cannot be held by a double, which would round it up by one. The
    // label is right only if the count ends on the integer itself.
    cards->jackPotManager->OpenJackPot(0, std::numeric_limits<int64_t>::max());
    Seconds(1);
    EXPECT_EQ(cards->jackPotManager->jackPotLabel->Shown(), "9,223,372,036,854,775,807");
}

TEST_F(HandEndShowTest, ClearingAtAnyMomentLeavesNothingBehind) {
    const float restingField = world.camera->FieldOfView();
    for (const Ending& ending : {Undercut, JokerGin}) {
        // The moments reach from the very start to late in the show, so that clearing interrupts
        // its different parts.
        for (const double moment : {0.0, 0.4, 1.0, 1.3, 1.9, 2.6, 3.6, 4.2, 4.6, 5.5, 7.2, 9.0, 12.0}) {
            SCOPED_TRACE(moment);
            const Sequence show = Start(ending);
            Seconds(moment);
            Clear();
            EXPECT_THAT(CardsInSight(Root()), IsEmpty());
            // All cards that the pool counts must also hang below its node; one left on the table
            // would make the two numbers differ.
            EXPECT_EQ(cards->cardPool->Count(), cards->cardPool->GetNode().ChildCount());
            EXPECT_THAT(cards->meldingNews[0]->meldSlots, IsEmpty());
            EXPECT_FLOAT_EQ(world.camera->FieldOfView(), restingField);
            for (const char* name : {"Crack", "DeadWoodStrip", "PlayerOrb", "ResultOrb", "GinRibbon", "JackpotPanel"}) {
                EXPECT_FALSE(Root().Find(name)->ActiveInHierarchy()) << name;
            }
            // Stopped only after the checks, so Clear alone has to leave the table empty. The next
            // round then starts without the old show.
            show.Stop();
        }
    }
}

} // namespace

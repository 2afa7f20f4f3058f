/*
 * Sets up a card table in an empty scene and plays it through the engine's pointer input, so that
 * tests can check where the cards end up and which events the layer raised. The constructor builds
 * the world and ties the layer's callbacks to `moves`, `reports` and `score`; `Lay` then deals a
 * position. Gestures feed a pointer state and run a frame for each, and `LetGo` adds a second for
 * the cards to come to rest before the expectations look. Teardown fails the test if an error was
 * logged.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "App/Driver/Inspection.h"
#include "Game/Scenes/Table/CardWorld.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"
#include "support/CardNames.h"
#include "support/EngineTest.h"

/// The table's world without its HUD or a server, played by pointer.
class CardTableTest : public EngineTest {
protected:
    /// Over the cloth, beside the piles.
    static constexpr Vec2 OverTable{300, 80};

    explicit CardTableTest(int width = 1688, int height = 780) {
        Screen::Open(width, height);
        world = Instantiate(BuildCardWorld, Root());
        cards = world.cardLayer;
        hand = cards->handController;
        drag = cards->dragController;
        cards->totalCardsInDeck = 52;
        // A draw from the stock is recorded without its number, another pick with it: taking the
        // nine of hearts, 1 * 13 + 8, gives "take 21".
        cards->OnPickCard = [this](int no, bool fromStock) {
            moves.push_back(fromStock ? "draw" : fmt::format("take {}", no));
        };
        cards->OnThrowCard = [this](int no) { moves.push_back(fmt::format("discard {}", no)); };
        cards->OnMoved = [this] { moves.push_back(fmt::format("moved with {}", hand->HandCount())); };
        cards->OnTryToPickCard.Add(nullptr, [this](Card&) { moves.emplace_back("try to pick"); });
        cards->OnTryToThrowCard.Add(nullptr, [this](Card&) { moves.emplace_back("try to throw"); });
        cards->OnHandChanged = [this](const std::vector<int>& numbers) { reports.push_back(numbers); };
        // Overwritten by each event, so it holds the latest pair only, and -1, -1 until the first.
        cards->OnHandDeadWoodChanged = [this](int knock, int deadwood) { score = {knock, deadwood}; };
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// A hand in progress, with the player free to touch the cards. The stock's top card is the king of spades.
    void Lay(const std::string& held, const std::string& discards = "9h", int opponentCards = 10) {
        cards->playerHandCards = CardsNamed(held);
        cards->discardedCards = CardsNamed(discards);
        // This is the king of diamonds, 3 * 13 + 12 = 51.
        cards->lastCardInDeck = CardNamed("Kd");
        const size_t seen = cards->playerHandCards.size() + cards->discardedCards.size();
        // Ten cards held, one discard and ten with the opponent leave 52 - 10 - 11 = 31.
        cards->remainingCardsInDeck = cards->totalCardsInDeck - opponentCards - static_cast<int>(seen);
        cards->Shuffle(true);
        cards->Deal(true);
        cards->DealDiscard(true);
        drag->fullDisable = false;
        Settle();
    }

    static void Settle() { Seconds(1); }

    Card& Held(const std::string& name) const {
        // For a card that is not in the hand the index equals the list's size, which `at` refuses
        // with an exception instead of reading past the end.
        const auto found = std::ranges::find(hand->handCardList, CardNamed(name), &Card::No);
        return *hand->handCardList.at(static_cast<size_t>(found - hand->handCardList.begin()));
    }
    Card& Stock() const { return *cards->deckPile->Cards.back(); }
    Card& UpCard() const { return *cards->throwPile->Cards.back(); }
    static bool Reachable(const Card& card) { return inspect::PressPointOf(card.GetNode()).has_value(); }
    // Throws when the card has no point to press; `Reachable` asks the same without throwing.
    static Vec2 PointOf(const Card& card) { return inspect::PressPointOf(card.GetNode()).value(); }

    static void Pointer(Vec2 point, bool down) {
        Input::FeedPointer(point, down);
        Frames();
    }
    static void Press(const Card& card) { Pointer(PointOf(card), true); }
    // Starts from where the pointer is and keeps it down, so press first. The last of the 15 steps
    // lands exactly on the point.
    static void MoveTo(Vec2 point) {
        constexpr int Steps = 15;
        const Vec2 from = Input::PointerPosition();
        for (int step = 1; step <= Steps; ++step) {
            Pointer(Lerp(from, point, static_cast<float>(step) / Steps), true);
        }
    }
    static void LetGo() {
        Pointer(Input::PointerPosition(), false);
        Settle();
    }
    static void Drag(const Card& card, Vec2 to) {
        Press(card);
        MoveTo(to);
        LetGo();
    }

    void ExpectHand(const std::string& names) const {
        SCOPED_TRACE(names);
        ASSERT_EQ(NumbersOf(hand->handCardList), CardsNamed(names));
        ExpectHandAtRest();
    }

    /// Each card lies in its slot, within the pointer's reach.
    void ExpectHandAtRest() const {
        // An assertion, because the loop below makes sense only if there is a slot for each card.
        ASSERT_EQ(hand->slotList.size(), hand->handCardList.size());
        EXPECT_TRUE(std::ranges::is_sorted(hand->handCardList, {}, &Card::SortingOrder));
        for (int i = 0; i < hand->HandCount(); ++i) {
            const Card& card = *hand->handCardList[static_cast<size_t>(i)];
            const Vec3 place = hand->handSlotArc->GetSlotPosition(hand->HandCount(), i, true);
            EXPECT_LT(glm::distance(card.GetNode().Position(), place), 0.03f) << "place " << i;
            EXPECT_NEAR(card.GetNode().LocalScale().x, 1, 0.011f) << "place " << i;

            EXPECT_EQ(card.Source(), CardSource::Hand);
            EXPECT_TRUE(Reachable(card)) << "place " << i;
        }
    }

    /// The meld index of each card of the hand, with a dot for deadwood.
    std::string Melds() const {
        std::string melds;
        for (const Ref<Card>& card : hand->handCardList) {
            // Three cards of meld 0 and then one of deadwood read "000.".
            melds += card->HighlightNo() == Card::Unmarked ? "." : std::to_string(card->HighlightNo());
        }
        return melds;
    }

    CardWorld world;
    Ref<CardLayer> cards;
    Ref<HandController> hand;
    Ref<DragController> drag;

    // What the layer's events have told.
    std::vector<std::string> moves;
    std::vector<std::vector<int>> reports;
    /// The knock value and the deadwood.
    std::pair<int, int> score{-1, -1};
};

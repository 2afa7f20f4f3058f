/*
 * Builds a bare card scene and questions the running game through its JSON driver commands, once
 * by pressing at the points that the tree gives and once by sending bare lists of card numbers.
 * The first test sets up the layer by hand and then compares what the driver reports with what the
 * drag controller holds. The second needs no cards on the table.
 */
#include <nlohmann/json.hpp>

#include "App/Driver/Commands.h"
#include "Game/Scenes/Table/CardWorld.h"
#include "support/Journey.h"

namespace {

using Json = nlohmann::json;

class DriverCardsTest : public Journey {
protected:
    void SetUp() override {
        Scenes::Register("Cards", BuildCardWorld);
        options.scene = "Cards";
        Launch();
        WaitForScene("Cards");
    }

    Json Ask(const Json& request) { return Json::parse(RunCommand(Game(), request.dump())); }
};

TEST_F(DriverCardsTest, APressAtEachPointOfTheTreeTakesThatCard) {
    CardLayer& cards = *Scenes::Find<CardLayer>();
    cards.totalCardsInDeck = 54;
    cards.playerHandCards = {0, 1, 2, 20, 21, 22, 40, 41, 42, 51, 52};
    cards.Shuffle(true);
    cards.Deal(true);
    cards.dragController->fullDisable = false;
    Step(1);

    std::vector<int> taken;
    int reachableInStock = 0;
    const Json tree = Ask({{"do", "tree"}});
    for (const Json& node : tree.at("nodes")) {
        const Json card = node.value("card", Json::object());
        if (card.value("source", "") == "Deck") {
            // Cards of the stock are listed in the tree, but a point is given just for the one
            // that a press can reach, hence the count of 1 below.
            reachableInStock += card.contains("point") ? 1 : 0;
        } else if (card.value("source", "") == "Hand") {
            Json pointer{{"do", "pointer"}, {"x", card.at("point")[0]}, {"y", card.at("point")[1]}, {"down", true}};
            Ask(pointer);
            taken.push_back(cards.dragController->draggingCard->No());
            EXPECT_EQ(taken.back(), card.at("no"));
            pointer["down"] = false;
            Ask(pointer);
            // The points come from one tree read before the loop, so a released card needs time to
            // settle back before the next press.
            Step(0.5);
        }
    }
    EXPECT_THAT(taken, testing::UnorderedElementsAreArray(cards.playerHandCards));
    EXPECT_EQ(reachableInStock, 1);
}

TEST_F(DriverCardsTest, EvaluatesAndSortsHandsAndRefusesOtherLists) {
    // 0, 1 and 2 form a run; 18 is a six and 51 a king, so 6 + 10 = 16.
    EXPECT_EQ(Ask({{"do", "evaluate"}, {"cards", {0, 1, 2, 18, 51}}}),
              Json::parse(R"({"ok": true, "melds": [[0, 1, 2]], "deadwood": 16, "biggest": 10})"));
    // The joker, 52, fills the gap between 2 and 4.
    EXPECT_EQ(Ask({{"do", "sort"}, {"cards", {4, 25, 2, 52}}}).at("cards"), Json({2, 52, 4, 25}));
    for (const char* cards : {"[53]", "[-1]", "[1.5]", "7", "[0,1,2,3,4,5,6,7,8,9,10,11]"}) {
        EXPECT_EQ(Ask({{"do", "sort"}, {"cards", Json::parse(cards)}}).at("ok"), false) << cards;
    }
}

} // namespace

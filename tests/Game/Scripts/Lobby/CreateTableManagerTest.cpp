#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"

#include <limits>

#include <gtest/gtest.h>

#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Game/Scenes/Lobby/CreateTableDialog.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/Data/Preferences.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"
#include "support/DataDirectory.h"
#include "support/InterfaceTest.h"

namespace {

using Manager = CreateTableManager;

TEST(CreateTableManager, ProposesATenthOfTheMoneyInWholeMinimumBetsWithinTheLimits) {
    const struct {
        int64_t money, minBet, maxBet, proposed;
    } cases[] = {
        {12'345, 100, 5'000, 1'200},
        {1'000'000, 100, 50'000, 50'000},
        {500, 100, 5'000, 100},
        {5'000, 200, 1'000, 400},
        // Past the precision of a float, which would put the bet a chip above the limit.
        {100'000'000'000, 1, 9'999'999'999, 9'999'999'999},
        {-50, 100, 5'000, 100},
        {12'345, 0, 5'000, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Manager::ProposedBet(test.money, test.minBet, test.maxBet), test.proposed) << test.money;
    }
}

TEST(CreateTableManager, ReadsWholeChipsWithGroupSeparatorsBetweenThreeDigitsAndNothingElse) {
    const struct {
        std::string_view text;
        std::optional<int64_t> bet;
    } cases[] = {
        {"2,750", 2'750},
        {" 2 750 ", 2'750},
        {"1\u00a0234\u00a0567", 1'234'567},
        {"12'000", 12'000},
        {"9999999", 9'999'999},
        {"99999999999999999999999", std::numeric_limits<int64_t>::max()},
        {"1.5", std::nullopt},
        {"2.750", std::nullopt},
        {"27,50", std::nullopt},
        {"2,7500", std::nullopt},
        {",750", std::nullopt},
        {"750,", std::nullopt},
        {"abc99999", std::nullopt},
        {"12k", std::nullopt},
        {"-500", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Manager::ReadBet(test.text), test.bet) << test.text;
    }
}

TEST(CreateTableManager, StoresTheChoicesUnderTheirOwnNamesInOrder) {
    const Manager::Settings settings{100, true, false, true};
    EXPECT_EQ(ToJsonText(settings), R"({"Score":100,"StraightGin":true,"Rush":false,"Joker":true})");
    const auto read = FromJsonText<Manager::Settings>(R"({"Score":250,"Rush":true})");
    EXPECT_EQ(read.Score, 250);
    EXPECT_TRUE(read.Rush);
    EXPECT_FALSE(read.StraightGin);
}

class CreateTableDialogTest : public InterfaceTest {
protected:
    CreateTableDialogTest() { Me::Player.Money = 12'345; }
    ~CreateTableDialogTest() override {
        Lobbies::List.clear();
        Lobbies::CurrentLobbyId.reset();
        Preferences::DeleteKey(Manager::StorageKey);
    }

    static void EnterLobby(std::string scores) {
        auto lobby = std::make_shared<Lobbies::Lobby>();
        lobby->Id = "0";
        lobby->Params.MinBet = 100;
        lobby->Params.MaxBet = 5'000;
        lobby->Params.ScoreListString = std::move(scores);
        Lobbies::List = {lobby};
        Lobbies::CurrentLobbyId = "0";
    }

    std::vector<bool> Offered() const {
        std::vector<bool> offered;
        for (const auto& toggle : dialog.scoreToggles) {
            offered.push_back(toggle->Interactable());
        }
        return offered;
    }

    /// The choices are saved to the device when the dialog closes.
    DataDirectory data;
    Manager& dialog = BuildCreateTableDialog(screen);
};

} // namespace

TEST_F(CreateTableDialogTest, OffersTheLobbysScoresAndFallsBackToTheFirstForOneItLacks) {
    Preferences::SetString(Manager::StorageKey, R"({"Score":999,"StraightGin":true,"Rush":false,"Joker":true})");
    EnterLobby("100,250");
    dialog.TestOpen();
    Seconds(0.5);
    EXPECT_EQ(Offered(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(dialog.GetScore(), 100);
    EXPECT_EQ(dialog.GetFlags(), TableKind::StraightGinBit | TableKind::JokerBit);
    EXPECT_EQ(dialog.Bet(), 1'200);
    dialog.TestClose();
    Seconds(0.5);

    EnterLobby("50,100,250");
    dialog.TestOpen();
    Seconds(0.5);
    EXPECT_EQ(Offered(), (std::vector<bool>{true, true, true})) << "a toggle is enabled again";
    EXPECT_EQ(dialog.GetScore(), 100) << "the closing stored the score that was chosen";
}

TEST_F(CreateTableDialogTest, ATypedBetIsKeptWithinTheLimitsAndOneThatIsNoWholeNumberIsRefusedInWords) {
    EnterLobby("100");
    dialog.TestOpen();
    Seconds(0.5);
    const struct {
        std::string typed;
        int64_t bet;
        bool refused;
    } cases[] = {
        {"2,750", 2'750, false}, {"9,999,999", 5'000, false}, {"1.5", 5'000, true},
        {"40", 100, false},      {"letters", 100, true},
    };
    for (const auto& test : cases) {
        dialog.betError->Hide();
        dialog.inputField->SetStringWithoutNotify(test.typed);
        dialog.OnBetEndEdit(test.typed);
        EXPECT_EQ(dialog.Bet(), test.bet) << test.typed;
        if (test.refused) {
            EXPECT_EQ(dialog.inputField->String(), test.typed) << "what was refused stays for the player to mend";
        } else {
            EXPECT_EQ(Manager::ReadBet(dialog.inputField->String()), test.bet)
                << "shown as " << dialog.inputField->String();
        }
        EXPECT_EQ(dialog.betError->IsPlaying(), test.refused) << test.typed;
    }
}

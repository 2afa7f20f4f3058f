/*
 * Drives the game by key presses and checks what Escape, Enter and the arrows do in the lobby, its
 * dialogs, the start-up guides and at a table. The helpers of the fixture bring the game to a
 * known screen; the tests then press keys and compare the open dialogs, the state, the page of a
 * pager or the balance on the server. A key goes to what is on top at that moment, so a dialog is
 * awaited before the key that is meant for it. Balances are read before the keys, which tells a
 * collected reward from a dialog that merely closed.
 */
#include "Corvane/Model/Me.h"
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarousel.h"
#include "Game/Scripts/Lobby/TableList/TableListManager.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"
#include "Platform/UI/TextInput.h"
#include "support/TableJourney.h"

namespace {

/// The lobby's buttons and the dialogs that Escape closes again.
const std::vector<Doorway> LobbyDoorways{
    {"HowToPlayButton", "HowToPlayManager"},   {"SettingsButton", "SettingsDialog"},
    {"ProfileButton", "ProfileCard"},          {"StoreButton", "StoreManager"},
    {"FriendsButton", "FriendsManager"},       {"LeadersButton", "LeaderBoardManager"},
    {"ReferralButton", "ReferralManager"},     {"MissionsButton", "MissionManager"},
    {"DailyBonusButton", "DailyBonusManager"}, {"TablesButton", "TableListManager"},
    {"CreateButton", "CreateTableManager"},    {"Holder", "LobbyOfferManager"},
};

class KeyboardJourney : public TableJourney {
protected:
    /// Opens each dialog by its control, and closes it with Escape.
    void EscapeEach(const std::vector<Doorway>& doorways) {
        // The state is read once, before the first dialog opens, so the same loop serves the lobby
        // (IdleState), a table without an opponent (WaitingState) and the player's turn
        // (PlayerTurnState). Each dialog has to lead back to it, so a caller must choose a state
        // that lasts through its whole list.
        const std::string state = State();
        for (const Doorway& doorway : doorways) {
            SCOPED_TRACE(doorway.dialog);
            Tap(doorway.opener);
            WaitForDialogs({doorway.dialog});
            Step(1);
            Press("Escape");
            WaitForDialogs({});
            WaitForState(state);
        }
    }

    /// Launches a player who has had the first guide, and comes to the lobby with the one that shows the time bonus.
    void ReachTheTimeBonusGuide() {
        // The list decides which dialogs the lobby starts with: [2] gives DailyBonusTutorial here,
        // while [1, 7] in a later test gives Tutorial and then StayUpToDateManager. It is set
        // before Launch, and the played flag before ReachLobby, so both stand when the lobby
        // opens.
        settings = R"({"remote": {"lobby_flow_order": [2]}})";
        Launch();
        Me::SetPlayedTutorial(true);
        ReachLobby();
        WaitForDialogs({"DailyBonusTutorial"});
        Step(2);
    }

    /// Opens the store, and over it the payment sheet of a product.
    void OpenPaymentSheet() {
        // The caller is left with two layers open, and needs two presses of Escape to get back to
        // the lobby.
        Tap("StoreButton");
        WaitForDialogs({"StoreManager"});
        Tap("BuyButton");
        WaitUntil("the payment sheet opens", [] { return IsVisible("PaymentSheet"); });
        Step(1);
    }

    /// Opens the dialog that creates a table and types into its bet, which keeps the keyboard.
    void TypeIntoTheBet() {
        Tap("CreateButton");
        WaitForDialogs({"CreateTableManager"});
        Step(1);
        // The tap gives the field the focus and typing does not end it, so the next Enter belongs
        // to the field and not to the dialog.
        Tap("BetField");
        Game().Type("1");
    }

    // The node must be in the scene and carry a UIScrollSnapRect. The reference is to the live
    // component, so its page can be read again after each key, but not once the dialog or scene
    // that holds it is gone.
    static UIScrollSnapRect& PagerOn(std::string_view node) { return *Ref(NodeNamed(node).Get<UIScrollSnapRect>()); }
};

TEST_F(KeyboardJourney, EscapeClosesEachOfTheLobbysDialogsAndDoesNothingWithNoneOpen) {
    SignIn();
    Press("Escape");
    EXPECT_EQ(State(), "IdleState");
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
    EscapeEach(LobbyDoorways);
}

TEST_F(KeyboardJourney, EscapeClosesASimulatedSheetBeforeTheDialogUnderIt) {
    SignIn();
    const int64_t before = Server().Money(PlayerId());
    OpenPaymentSheet();
    Press("Escape");
    WaitUntil("the payment sheet closes", [] { return inspect::FindAll("PaymentSheet").empty(); });
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"StoreManager"});
    Press("Escape");
    WaitForDialogs({});
    // The same balance as before shows that neither press of Escape bought the product.
    EXPECT_EQ(Server().Money(PlayerId()), before);
}

TEST_F(KeyboardJourney, AHeldEscapeOrEnterActsOnceButAHeldArrowGoesOnTurningPages) {
    SignIn();
    OpenPaymentSheet();
    // Two seconds of holding count as one press. If the key repeated, the next Escape would reach
    // the store and no dialog would be left.
    Hold("Escape", 2);
    EXPECT_TRUE(inspect::FindAll("PaymentSheet").empty());
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"StoreManager"}) << "the store under the sheet stays";
    Press("Escape");
    WaitForDialogs({});

    TypeIntoTheBet();
    // The held key ends the edit and does nothing more. A repeat would find the field without
    // focus and press the button that creates the table.
    Hold("Enter", 2);
    EXPECT_FALSE(NodeNamed("BetField").Get<TextInput>()->IsFocused());
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"CreateTableManager"}) << "only a second press creates the table";
    Press("Escape");
    WaitForDialogs({});

    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    Step(1);
    Hold("Right", 1);
    // One press turns one page, from 0 to 1, so a page above 1 proves that the held key repeated.
    EXPECT_GT(PagerOn("HowToPlayDialog/Container/Panel/Body/Pages").CurrentPage(), 1);
}

TEST_F(KeyboardJourney, TheStartUpFlowGoesOnWithEnterAndEscape) {
    settings = R"({"remote": {"lobby_flow_order": [1, 7],
                              "stay_up_to_date_config": {"MinWinStreak": 0, "IntervalInMinutes": 600}}})";
    Launch();
    ReachLobby();
    WaitForDialogs({"Tutorial"});
    Step(1);
    Press("Enter");
    EXPECT_TRUE(IsVisible("SecondMessage")) << "the guide's first button was pressed";
    // Escape ends the guide at its second message, and the flow goes on to the next entry of its
    // list.
    Press("Escape");
    WaitForDialogs({"StayUpToDateManager"});
    Step(1);
    Press("Enter");
    WaitUntil("the device's notification settings open", [] { return CanTap("NotificationsSwitch"); });
    // This closes the notification settings. Both entries of the flow are then done, and the lobby
    // comes to rest.
    Press("Escape");
    WaitForState("IdleState");
    EXPECT_TRUE(Dialogs().empty()) << testing::PrintToString(Dialogs());
}

TEST_F(KeyboardJourney, TheTimeBonusThatTheGuideShowsCanBeClosedAndThatEndsTheGuide) {
    ReachTheTimeBonusGuide();
    Press("Escape");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"DailyBonusTutorial"}) << "the guide has no close button yet";
    const int64_t before = Server().Money(PlayerId());
    // The tap opens the bonus that the guide points at. From here one Escape closes the bonus and
    // the guide together; it pays nothing, yet the guide counts as played.
    Tap("DailyBonusButton");
    Step(1);
    Press("Escape");
    WaitForDialogs({});
    WaitForState("IdleState");
    EXPECT_FALSE(IsVisible("DailyBonus/Container"));
    EXPECT_EQ(Server().Money(PlayerId()), before);
    EXPECT_TRUE(Me::PlayedDailyBonusTutorial());
}

TEST_F(KeyboardJourney, EnterFollowsTheTimeBonusGuideToItsEnd) {
    ReachTheTimeBonusGuide();
    const int64_t before = Server().Money(PlayerId());
    // Three presses lead through the guide: the first opens the bonus, the second collects it, and
    // the third closes the speech that thanks the player.
    Press("Enter");
    Step(1);
    EXPECT_TRUE(IsVisible("DailyBonus/Container")) << "the guide's button opens the bonus";
    Press("Enter");
    WaitUntil("the bonus is paid", [&] { return Server().Money(PlayerId()) > before; });
    WaitUntil("the guide thanks the player", [] { return CanTap("Speech2/CloseButton"); });
    Press("Enter");
    WaitForDialogs({});
    WaitForState("IdleState");
}

TEST_F(KeyboardJourney, ArrowsTurnThePagesOfTheLobbyTheRulesAndTheTableListButNotBehindADialog) {
    SignIn();
    UIScrollSnapRect& lobbies = PagerOn("LobbyPager");
    // The player starts at the lowest stakes, which are at the bottom.
    const int first = lobbies.CurrentPage();
    Press("Up");
    // Pages are counted from the top, so Up lowers the number: from page 4 it leads to 3, and Down
    // leads back to 4.
    EXPECT_EQ(lobbies.CurrentPage(), first - 1);
    Press("Down");
    EXPECT_EQ(lobbies.CurrentPage(), first);

    // Left and right turn the offers beside the lobbies.
    auto& offers = *Ref(NodeNamed("OfferCarousel").GetInChildren<LobbyOfferCarousel>())->scrollSnapRect;
    const int offer = offers.CenteredPanel();
    Press("Right");
    EXPECT_EQ(offers.CenteredPanel(), offer + 1);
    EXPECT_EQ(lobbies.CurrentPage(), first);

    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    UIScrollSnapRect& rules = PagerOn("HowToPlayDialog/Container/Panel/Body/Pages");
    Press("Right");
    Press("Right");
    EXPECT_EQ(rules.CurrentPage(), 2);
    Press("Left");
    EXPECT_EQ(rules.CurrentPage(), 1);
    Press("Down");
    EXPECT_EQ(lobbies.CurrentPage(), first) << "the lobby behind the dialog stays";
    Press("Escape");
    WaitForDialogs({});

    Tap("TablesButton");
    WaitForDialogs({"TableListManager"});
    Step(2);
    auto& list = *Ref(NodeNamed("TableList").Get<TableListManager>());
    const int stakes = list.lobbySlider->CurrentPage();
    const int table = list.tableSlider->CenteredPanel();
    Press("Right");
    // The tables form a ring, so the panel after the last is 0: with four panels, 3 is followed by
    // (3 + 1) % 4 = 0.
    EXPECT_EQ(list.tableSlider->CenteredPanel(), (table + 1) % list.tableSlider->NumberOfPanels());
    EXPECT_EQ(list.lobbySlider->CurrentPage(), stakes);
    Press("Up");
    // This slider counts the other way from the lobby's pager: Up raises its page by one.
    EXPECT_EQ(list.lobbySlider->CurrentPage(), stakes + 1);
    Press("Escape");
    WaitForDialogs({});
}

TEST_F(KeyboardJourney, EnterPressesTheMainButtonButNotWhileAFieldHasTheKeyboard) {
    SignIn();
    const int64_t before = Server().Money(PlayerId());
    OpenDueTimeBonus();
    Step(1);
    Press("Enter");
    WaitForDialogs({});
    EXPECT_GT(Server().Money(PlayerId()), before);

    // Settings has no main button, and Enter leaves it open.
    Tap("SettingsButton");
    WaitForDialogs({"SettingsDialog"});
    Step(1);
    Press("Enter");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"SettingsDialog"});
    Press("Escape");
    WaitForDialogs({});

    Tap("FriendsButton");
    WaitForDialogs({"FriendsManager"});
    Press("Escape");
    WaitForDialogs({});

    // The first Enter ends the edit of the bet, and only the second creates the table.
    TypeIntoTheBet();
    Press("Enter");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"CreateTableManager"});
    EXPECT_FALSE(NodeNamed("BetField").Get<TextInput>()->IsFocused());
    // The field has lost the focus by now, so this Enter reaches the dialog's main button.
    Press("Enter");
    WaitForScene("TableScene");
}

TEST_F(KeyboardJourney, EnterCollectsTheRewardOfALevelUp) {
    SignIn();
    GainLevelAtATable(2);
    Step(3);
    // Read only after the level is gained, so that chips won at the table are not taken for the
    // reward.
    const int64_t before = Server().Money(PlayerId());
    Press("Enter");
    WaitForDialogs({});
    EXPECT_GT(Server().Money(PlayerId()), before);
}

TEST_F(KeyboardJourney, AtTheTableEscapeClosesEachDialogAndEnterStaysRatherThanLeave) {
    SignIn();
    // With the house kept away the player sits alone, and the table stays in WaitingState. A tap
    // on the empty seat opposite opens the invitation; further down, with an opponent in it, the
    // same seat opens a ProfileCard.
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitForState("WaitingState");
    Press("Escape");
    EXPECT_EQ(State(), "WaitingState");
    EscapeEach({{"MenuButton", "TableMenu"},
                {"OpponentSeat", "TableInviteManager"},
                {"PlayerSeat", "ProfileCard"},
                {"MissionsButton", "MissionManager"}});
    Tap("LeaveButton");
    WaitForScene("LobbyScene");

    Server().SetHouseJoins(true);
    SitDown();
    WaitForMyTurn(4 * Patience);
    // Both dialogs have to open and close within one turn, since EscapeEach waits for
    // PlayerTurnState after each of them.
    EscapeEach({{"ChatButton", "StickerNGifts"}, {"OpponentSeat", "ProfileCard"}});

    Tap("MenuButton");
    Tap("LeaveTableButton");
    WaitForDialogs({"SureToExit"});
    Press("Escape");
    WaitForDialogs({});
    EXPECT_EQ(State(), "PlayerTurnState");

    Tap("MenuButton");
    Tap("LeaveTableButton");
    WaitForDialogs({"SureToExit"});
    Step(1);
    Press("Enter");
    WaitForDialogs({});
    EXPECT_EQ(State(), "PlayerTurnState") << "leaving forfeits the bet, so Enter stays";
    EXPECT_EQ(Scenes::ActiveName(), "TableScene");
}

TEST_F(KeyboardJourney, EnterTakesAPlayerWhoLostTheSeatBackToTheLobby) {
    SignIn();
    SitDown();
    // The test makes no move and lets its turns run out until the seat is lost, hence the wait of
    // thirty times Patience.
    WaitUntil("the seat is given up after the turns missed", [] { return CanTap("ToLobbyButton"); }, 30 * Patience);
    Step(1);
    Press("Enter");
    WaitForScene("LobbyScene");
}

} // namespace

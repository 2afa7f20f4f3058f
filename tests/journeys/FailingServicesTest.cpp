#include "Corvane/Api.h"
#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/Services/StandIns/AdStandIns.h"
#include "support/Journey.h"
#include "support/SteppedProgram.h"

namespace {

/// What a person can make go wrong by hand: each simulated sheet can fail as its real service can, and the server's
/// options refuse the sign-in or offer an update.
class FailingServicesTest : public Journey {
protected:
    /// Plays on the server program started with these options, as a person starts it beside the game.
    void LaunchOnServerProgram(const std::vector<std::string>& serverOptions) {
        auto program =
            std::make_shared<ServerProgramInStep>(options.dataDirectory.parent_path() / "server", serverOptions);
        options.api = program->ApiUrl();
        setup.remote = std::move(program);
        Launch();
    }
};

TEST_F(FailingServicesTest, TheServerProgramStartedWithBanRefusesTheSignIn) {
    LaunchOnServerProgram({"--ban"});
    Tap("GuestButton");
    WaitForText("Account Suspended");
    Tap("BanPanel/Panel/Buttons/OkButton");
    EXPECT_TRUE(CanTap("GuestButton"));
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
}

TEST_F(FailingServicesTest, TheServerProgramStartedWithOfferUpdateHasTheUpdateOffered) {
    LaunchOnServerProgram({"--offer-update"});
    Tap("GuestButton");
    Tap("PrivacyAcceptButton");
    WaitForText("A New Version Is Out");
    Tap("LaterButton");
    WaitForScene("LobbyScene");
}

TEST_F(FailingServicesTest, ASocialSignInThatFailsIsExplained) {
    Launch();
    Tap("FacebookButton");
    Tap("SignInFailButton");
    WaitUntil("the failure is explained", [] { return IsVisible("ErrorPanel"); });
    EXPECT_TRUE(Shows("Facebook Sign-In Failed"));
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");

    // The failure leaves nothing that stands in the way of the next try.
    Tap("ErrorPanel/Panel/Buttons/OkButton");
    Tap("FacebookButton");
    Tap("TestAccount1");
    ReachLobby();
    EXPECT_EQ(Server().Name(PlayerId()), "Sam Okafor");
}

TEST_F(FailingServicesTest, ADeclinedPaymentCreditsNothingAndSaysSo) {
    SignIn();
    const int64_t balance = Server().Money(PlayerId());
    Tap("StoreButton");
    WaitForDialogs({"StoreManager"});
    Tap("Product0/Terms/BuyButton");
    Tap("DeclineButton");
    WaitUntil("the purchase's failure blinks", [] { return Scenes::Find<StoreManager>()->errorPanel->IsPlaying(); });
    EXPECT_TRUE(Shows("The purchase was not completed."));
    Step(5);
    EXPECT_EQ(Server().Money(PlayerId()), balance);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"StoreManager"});
    // The transaction that the server opened for it is closed as failed, without a receipt.
    const std::vector<server::LoggedPost> ends = Server().Posts(ApiEndpoints::EndPayUrl);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].fields.at("errorcode"), "2");
    EXPECT_FALSE(ends[0].fields.contains("receipt"));
}

TEST_F(FailingServicesTest, AVideoThatFailsPaysNothingAndSaysSo) {
    settings = R"({"remote": {"lobby_flow_order": ""}})";
    SignIn();
    const int64_t balance = Server().Money(PlayerId());
    OpenDueTimeBonus();
    Tap("VideoButton");
    Tap("ConsentBasicButton");
    Tap("VideoFailButton");
    WaitForText("No video is available right now. Please try again later.");
    Step(5);
    EXPECT_EQ(Server().Money(PlayerId()), balance);

    // A new video is loaded in its place, and can be watched.
    Tap("VideoButton");
    WaitForText("Reward earned!", 2 * AdStandIn::VideoSeconds);
    Tap("VideoCollectButton");
    WaitUntil("the boosted bonus is paid", [&] { return Server().Money(PlayerId()) > balance; });
}

} // namespace

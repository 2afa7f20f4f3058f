#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "support/Journey.h"

namespace {

/// What a person can make go wrong by hand: each simulated sheet can fail as its real service can, and the server's
/// options refuse the sign-in or offer an update.
class FailingServicesTest : public Journey {};

TEST_F(FailingServicesTest, ASocialSignInThatFailsIsExplained) {
    Launch();
    Tap("FacebookButton");
    Tap("SignInFailButton");
    WaitUntil("the failure is explained", [] { return IsVisible("ErrorPanel"); });
    EXPECT_TRUE(Shows("Facebook Sign-In Failed"));
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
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
}

} // namespace

/*
 * Drives the client from the login panel to an idle lobby against a local server, and checks what
 * the player sees, what the client stores and what the server received. A test usually sets its
 * faults before the tap that sends the request, and clears them before the next try. The shared
 * helpers bring the player back to a known place, either the idle lobby or the login panel, so
 * several attempts can follow one another in one process. The scripted variant at the end puts
 * canned web answers in place of the server to test a malformed sign-in.
 */
#include <set>

#include "Corvane/GameNetwork.h"
#include "Corvane/R.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Login/LoginErrorManager.h"
#include "Platform/Base/Files.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "support/Journey.h"
#include "support/ScriptedWeb.h"

using server::HttpFault;

namespace {

constexpr const char* SignInEndpoint = "auth/mobile";
/// An answer that never comes ends with the client's own request time-out.
constexpr double AfterTimeOut = 40;

class LoginJourney : public Journey {
protected:
    /// Goes on from the login panel, or from a sign-in under way, to an idle lobby, accepting whatever is asked.
    void EnterLobby() {
        // The prompt may come late or not at all, so the wait itself looks for it at each poll.
        // The CanTap check is needed because tapping a hidden button throws.
        WaitUntil("the lobby is idle", [this] {
            if (CanTap("PrivacyAcceptButton")) {
                Game().Tap("PrivacyAcceptButton");
            }
            return State() == "IdleState";
        });
    }

    /// Signs in as a guest and waits for the error panel that tells of `code`.
    void FailAsGuest(int code, std::string_view title, double seconds = Patience) {
        // Ends with the error dismissed and the guest button ready, so calls can be chained
        // without a new launch.
        Tap("GuestButton");
        WaitForText(title, seconds);
        EXPECT_TRUE(Shows(fmt::format("Error code {}", code))) << title;
        DismissError();
    }

    void DismissError() {
        Tap("ErrorPanel/Panel/Buttons/OkButton");
        WaitForPressPoint("GuestButton");
        EXPECT_EQ(Scenes::ActiveName(), "LoginScene");
    }

    size_t Acceptances() const { return Server().Posts("acceptAgreement").size(); }
};

TEST_F(LoginJourney, AFirstStartSignsInAGuestWhomARestartKnowsWithoutAsking) {
    // Carries the player's id from the earlier run to this one. It lies beside the client's data
    // directory, not in it, so the test adds nothing to what the client finds at its restart.
    const auto firstId = options.dataDirectory.parent_path() / "first-player";
    InEarlierRun([&] {
        Launch();
        WaitUntil("the splash is up", [] { return State() == "LandingState"; });
        WaitUntil("the service bar fills", [] { return IsVisible("ServiceBar"); });
        Tap("GuestButton");
        // The point is kept so that the second tap lands where the button was, though the prompt
        // may already be closing. The single acceptance counted below shows that a double tap
        // posts once.
        const Vec2 accept = WaitForPressPoint("PrivacyAcceptButton");
        Game().TapAt(accept);
        Game().TapAt(accept);
        // The prompt fades out where it stands: its button is hidden there, not off the screen.
        Step(0.2);
        EXPECT_THAT([this] { Game().Tap("PrivacyAcceptButton"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is hidden")));
        WaitForState("IdleState");
        EXPECT_EQ(Acceptances(), 1);
        Files::WriteAtomically(firstId, std::to_string(PlayerId()), Files::Durability::Relaxed);
    });

    Launch();
    // Remembers a panel seen at any poll, since one that came and went would no longer be visible
    // once the lobby is idle.
    bool asked = false;
    WaitUntil("the lobby is idle", [&] {
        asked = asked || IsVisible("SignInPanel") || IsVisible("PrivacyPrompt");
        return State() == "IdleState";
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(std::to_string(PlayerId()), Files::Read(firstId).value());
    EXPECT_EQ(Acceptances(), 0);
}

TEST_F(LoginJourney, ASocialSignInThatIsCancelledTellsSoAndCanBeTriedAgain) {
    Launch();
    Tap("FacebookButton");
    Tap("AccountCloseButton");
    WaitForText("Sign-In Cancelled");
    EXPECT_TRUE(Shows("Error code -15"));
    DismissError();

    // The same button again, this time with an account chosen, shows that the cancelled attempt
    // does not block the next one.
    Tap("FacebookButton");
    Tap("TestAccount1");
    EnterLobby();
    EXPECT_EQ(Server().Name(PlayerId()), "Sam Okafor");
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::Facebook);
}

TEST_F(LoginJourney, AStoredSocialSignInWhoseServiceIsMissingFallsBackToThePanel) {
    InEarlierRun([&] {
        Launch();
        Tap("FacebookButton");
        Tap("TestAccount1");
        EnterLobby();
    });

    // Set before the launch, because the stored sign-in is resumed during the start, without a
    // tap.
    StandIns::Get().social.conduct = Conduct::Fail;
    Launch();
    WaitForPressPoint("GuestButton");
    EXPECT_FALSE(IsVisible("Busy"));
    Tap("GuestButton");
    EnterLobby();
}

TEST_F(LoginJourney, AnUnreadablePreloadIsSkippedAndARepeatedAcceptanceIsIgnored) {
    Launch();
    // Both faults must be in place before the sign-in, as the preloads follow it. The stalled one
    // holds the client in ConnectingState long enough to send it a second acceptance.
    Server().SetFault("leaderboard", {.kind = HttpFault::Kind::Garbage});
    Server().SetFault("listgift", {.kind = HttpFault::Kind::Stall});
    Tap("GuestButton");
    Tap("PrivacyAcceptButton");
    WaitUntil("the player is accepted",
              [this] { return State() == "ConnectingState" && Server().IsOnline(PlayerId()); });
    Step(1);
    // Repeats the event that tells the client it is accepted. Were it handled twice, the preloads
    // would start again and the server would count two listgift posts instead of one.
    Server().Send(PlayerId(),
                  {{"c", GameNetwork::Update}, {"t", GameNetwork::TargetEvent}, {"TYPE", "AfterAuthenticate"}});
    Step(1);
    Server().ClearFaults();
    WaitForState("IdleState");
    EXPECT_EQ(Server().Posts("listgift").size(), 1);
}

TEST_F(LoginJourney, EachFailureOfTheSignInIsExplainedAndThePlayerCanTryAgain) {
    Launch();
    WaitForPressPoint("GuestButton");

    // The first failure of a process is tried again unasked, so this one waits out two time-outs.
    Server().SetFault(SignInEndpoint, {.kind = HttpFault::Kind::Stall});
    FailAsGuest(-10, "No Connection", 2 * AfterTimeOut);
    Server().ClearFaults();

    // A ban has a panel of its own without the usual error panel, so FailAsGuest cannot be used
    // here.
    Server().SetBanned(true);
    Tap("GuestButton");
    WaitForText("Account Suspended");
    EXPECT_FALSE(IsVisible("ErrorPanel"));
    Tap("BanPanel/Panel/Buttons/OkButton");
    Server().SetBanned(false);

    for (const HttpFault::Kind kind : {HttpFault::Kind::ServerError, HttpFault::Kind::Garbage}) {
        Server().SetFault(SignInEndpoint, {.kind = kind});
        FailAsGuest(-13, "Server Trouble");
        Server().ClearFaults();
    }

    // Here the web sign-in succeeds and the game server is what does not answer, so the privacy
    // prompt may still have to be accepted before the error comes.
    Server().WithholdAcceptance(true);
    Tap("GuestButton");
    WaitUntil("the connection is refused", [this] {
        if (CanTap("PrivacyAcceptButton")) {
            Game().Tap("PrivacyAcceptButton");
        }
        return Shows("Error code -23");
    });
    EXPECT_TRUE(Shows("The Tables Did Not Answer"));
    // A sign-in that got no further than the web server must not be remembered as the last login.
    EXPECT_EQ(SettingsManager::LastLoginType(), LoginType::None);
    DismissError();
    Server().WithholdAcceptance(false);

    Server().SetDeadFirstPort(true);
    Tap("GuestButton");
    EnterLobby();
    EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
}

TEST_F(LoginJourney, EverySignInErrorHasItsOwnTitleAndTextAndAnUnknownOneAGeneralOne) {
    using enum LoginErrorType;
    Launch();
    WaitForPressPoint("GuestButton");
    LoginErrorManager& errors = *Scenes::Find<LoginErrorManager>();
    // Shows a code directly through the manager, without a sign-in, and returns the title and text
    // that the panel then holds.
    const auto show = [&](LoginErrorType code) {
        errors.Show(code);
        Step(1);
        return std::pair(TextOf("ErrorPanel/Panel/Title"), TextOf("ErrorPanel/Panel/Text"));
    };

    // No case is meant for -99, so this yields the general wording. It goes into both sets first,
    // so a known code that falls back to it fails as a duplicate.
    const auto general = show(static_cast<LoginErrorType>(-99));
    EXPECT_TRUE(Shows("Error code -99"));
    std::set<std::string> titles{general.first};
    std::set<std::string> texts{general.second};
    for (const LoginErrorType code :
         {UnexpectedError, OldVersion, InvalidFbToken, NoInternet, WebserverError, NotRegistered, CancelFbLogin,
          InternetFilter, InvalidAppleLogin, TooManyNewAccounts, GameServerError}) {
        const auto [title, text] = show(code);
        // The second member of insert's result is false for a title already in the set. With the
        // general one and eleven codes, twelve different titles must come out.
        EXPECT_TRUE(titles.insert(title).second) << static_cast<int>(code) << ": " << title;
        EXPECT_TRUE(texts.insert(text).second) << static_cast<int>(code) << ": " << text;
        EXPECT_TRUE(Shows(fmt::format("Error code {}", static_cast<int>(code))));
    }

    errors.Show(Banned);
    Step(1);
    EXPECT_TRUE(IsVisible("BanPanel"));
    EXPECT_FALSE(IsVisible("ErrorPanel"));
}

TEST_F(LoginJourney, ANewerVersionIsOfferedAndCanBePutOff) {
    Launch();
    Server().SetNewestVersion(R::ClientVersionCode() + 1);
    // Names a browser that cannot be started, so the test opens no real one.
    StandIns::Get().links.browser = "no-such-browser";
    Tap("GuestButton");
    Tap("PrivacyAcceptButton");
    WaitForText("A New Version Is Out");
    EXPECT_FALSE(IsVisible("Busy")) << "The wait for the sign-in shows under the prompt";

    Tap("UpdateButton");
    Tap("LinkCloseButton");
    EXPECT_TRUE(Shows("A New Version Is Out"));
    EXPECT_EQ(Scenes::ActiveName(), "LoginScene");

    Tap("LaterButton");
    WaitForState("IdleState");
}

TEST_F(LoginJourney, DecliningThePrivacyTermsQuits) {
    Launch();
    Tap("GuestButton");
    Tap("PrivacyDeclineButton");
    EXPECT_TRUE(Game().HasQuit());
    EXPECT_EQ(Acceptances(), 0);
}

TEST_F(LoginJourney, TheSecondServicePassTriesOnlyTheServicesThatFailed) {
    StandIns& phone = StandIns::Get();
    phone.analytics.conduct = Conduct::Fail;
    phone.ads.conduct = Conduct::Fail;
    Launch();
    WaitForPressPoint("GuestButton");
    EXPECT_EQ(log.Count("Trying 8 SDKs..."), 1);
    EXPECT_EQ(log.Count("Analytics initialization failed."), 1);
    EXPECT_EQ(log.Count("Ads initialization failed."), 1);

    // Restored before the guest signs in, because the second pass runs on the way to the lobby. Of
    // the 8 services of the first pass, only the 2 that failed may be tried again.
    phone.analytics.conduct = Conduct::Normal;
    phone.ads.conduct = Conduct::Normal;
    Tap("GuestButton");
    EnterLobby();
    EXPECT_EQ(log.Count("Trying 2 SDKs..."), 1);
    EXPECT_EQ(log.Count("Analytics initialized successfully!"), 1);
    EXPECT_EQ(log.Count("Ads initialized successfully!"), 1);
    // A service that succeeded in the first pass must not be started a second time, so its line
    // still occurs once.
    EXPECT_EQ(log.Count("Trying Remote..."), 1);
}

/// Against a web server that answers the sign-in as told, with no game server behind it.
class ScriptedLoginJourney : public LoginJourney {
protected:
    // The member is already constructed when this body runs, so its address is known, and the
    // option is set before any test launches the client.
    ScriptedLoginJourney() { options.api = web.Url(); }

    ScriptedWeb web;
};

TEST_F(ScriptedLoginJourney, AnAnswerWithoutAKeyOrUsablePortsKeepsTheKeyAndReportsTheConnection) {
    web.On(SignInEndpoint, {.body = R"({"success": true, "pid": 7, "psid": "s", "gameHost": "127.0.0.1",
                                        "gamePortAlternatives": "", "version": 0})"});
    AllowError("list of ports is empty");
    Launch();
    WaitForPressPoint("GuestButton");
    // Stored before the sign-in so that there is a key to lose: the answer has none, and an absent
    // field must not overwrite it.
    SettingsManager::SetLastDeviceKey("kept");
    Tap("GuestButton");
    WaitForText("The Tables Did Not Answer");
    EXPECT_TRUE(Shows("Error code -23"));
    EXPECT_EQ(SettingsManager::LastDeviceKey(), "kept");
    DismissError();
}

} // namespace

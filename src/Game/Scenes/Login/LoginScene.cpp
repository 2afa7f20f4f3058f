/*
 * Assembles the login scene: the nodes that outlive it, the chain of login states, the screen they
 * draw on and the prompts above it. All states sit on the LoginManager's node and are linked by
 * nextState, and connecting can also lead back to authentication. The states exist before the
 * interface, because the builders write nodes straight into their fields. What several states
 * share, such as the busy line, the status node and the error manager, is handed round at the end.
 */
#include "Game/Scenes/Login/LoginScene.h"

#include "Corvane/Corvane.h"
#include "Game/Scenes/Login/LoginPrompts.h"
#include "Game/Scenes/Login/SplashPicture.h"
#include "Game/Scenes/Shared/ConnectionOverlay.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Login/LoginController.h"
#include "Game/Scripts/Login/LoginErrorManager.h"
#include "Game/Scripts/Login/LoginManager.h"
#include "Game/Scripts/Login/States/AuthenticationState.h"
#include "Game/Scripts/Login/States/ConnectingState.h"
#include "Game/Scripts/Login/States/LandingState.h"
#include "Game/Scripts/Login/States/NewVersionState.h"
#include "Game/Scripts/Login/States/PrivacyState.h"
#include "Game/Scripts/Login/States/SdkState.h"

namespace {

/// Under the logo: the progress bar and the loader, or the sign-in panel that covers them.
const ui::Spot Foot = ui::At(Anchor::Center, {0, -274}, {1100, 190});

/// These move out of the scene when they are created, and a later login finds them there.
void BuildKeptNodes(Node& root) {
    // On a return to the login the facade from the first visit is still alive. Building again
    // would add a second facade, network and overlay beside it.
    if (Corvane::Instance) {
        return;
    }
    Node& facade = root.AddChild("Corvane");
    facade.Add<Corvane>();
    facade.Add<GameNetwork>();
    BuildConnectionOverlay(root);
}

Node& AddBusyLine(Node& status) {
    Node& line = ui::AddRow(status, "Busy", ui::Band(Anchor::Center, 30, 56), 16);
    // The wheel is switched on here for good; from then on showing or hiding the line is enough.
    ui::AddLoader(ui::AddNode(line, "Wheel", ui::Sized({48, 48})), false, 48).SetActive(true);
    ui::AddLabel(line, "Caption", Text("Login.connecting"), theme::Strong, ui::Sized({0, 56})).SetFit(Fit::Width);
    line.SetActive(false);
    return line;
}

/// Both passes over the services share the bar.
void BuildServiceBar(Node& status, Node& busy, std::initializer_list<SdkState*> passes) {
    constexpr Vec2 TrackSize{420, 26};
    constexpr float Inset = 4;
    // The thumb keeps 4 free on every side of the track: 26 - 8 gives a height of 18, and 420 - 8
    // a full width of 412. It is pinned at the left with no width, so progress makes it grow to
    // the right.
    constexpr float ThumbHeight = TrackSize.y - 2 * Inset;
    Node& track = ui::AddPlate(status, "ServiceBar", theme::Glass.Rounded(TrackSize.y / 2),
                               ui::At(Anchor::Center, {0, -30}, TrackSize));
    Node& thumb = ui::AddPlate(track, "Thumb", theme::GoldTile.Rounded(ThumbHeight / 2),
                               ui::Pinned(Anchor::Left, {Inset, 0}, {0, ThumbHeight}));
    track.SetActive(false);
    // Each pass gets the same three nodes, so the second one takes over the bar as the first one
    // left it.
    for (SdkState* pass : passes) {
        pass->loader = busy;
        pass->progressContainer = track;
        pass->progressThumb = thumb;
        pass->progressThumbMaxWidth = TrackSize.x - 2 * Inset;
    }
}

// Fills the same spot as the status node. The buttons take 300 + 400 + 300 of the panel's 1100,
// which leaves 100 for the gaps and both sides.
void BuildSignInPanel(Node& parent, AuthenticationState& state) {
    constexpr theme::PlateLook Plate{Color::Hex(0x18235a), Color::Hex(0x0e1540), 36, theme::Glass.rim};
    Node& panel = ui::AddPanel(parent, "SignInPanel", Plate, Foot);
    ui::PopInWhenShown(panel);
    panel.SetActive(false);
    state.loginPanel = panel;

    Node& buttons = ui::AddRow(panel, "Buttons", ui::Band(Anchor::Top, -26, 96));
    ui::AddButton(buttons, "FacebookButton", "group", Text("Login.social"), ui::Tone::Blue, ui::Sized({300, 96}))
        .onClick.Add(state, &AuthenticationState::LoginFacebook);
    ui::AddButton(buttons, "GuestButton", "person", Text("Login.guest"), ui::Tone::Green, ui::Sized({400, 96}))
        .onClick.Add(state, &AuthenticationState::LoginGuest);
    Button& apple =
        ui::AddButton(buttons, "AppleButton", "vpn_key", Text("Login.apple"), ui::Tone::Glass, ui::Sized({300, 96}));
    apple.onClick.Add(state, &AuthenticationState::LoginApple);
    // The state gets the button's node and not the button, which lets it show or hide the button
    // as a whole.
    state.appleButton = apple.GetNode();

    Node& legal = AddLegalLinks(panel, ui::Band(Anchor::Bottom, 14, 40));
    Label& agreement = ui::AddLabel(legal, "Agreement", Text("Login.agreement"), theme::Note, ui::Sized({0, 40}));
    agreement.SetFit(Fit::Width);
    // AddLegalLinks has already put its links into the row, so the sentence that leads up to them
    // has to be moved to the front.
    agreement.GetNode().SetSiblingIndex(0);
    state.privacyText = legal;
}

} // namespace

// The kept nodes come first, then the states, then the interface that is wired to them.
void BuildLoginScene(Node& root) {
    BuildKeptNodes(root);

    Node& node = root.AddChild("LoginManager");
    auto& manager = node.Add<LoginManager>();
    auto& landing = node.Add<LandingState>();
    auto& services = node.Add<SdkState>();
    auto& authentication = node.Add<AuthenticationState>();
    auto& privacy = node.Add<PrivacyState>();
    auto& newVersion = node.Add<NewVersionState>();
    auto& servicesAgain = node.Add<ComfirmSdkState>();
    auto& connecting = node.Add<ConnectingState>();
    root.AddChild("LoginController").Add<LoginController>().state = connecting;

    // The usual way through is landing, services, authentication, privacy, new version, services
    // again, connecting. A new state needs both its own nextState and the link of the one before
    // it.
    manager.startingState = landing;
    landing.nextState = services;
    services.nextState = authentication;
    authentication.nextState = privacy;
    privacy.nextState = newVersion;
    newVersion.nextState = servicesAgain;
    servicesAgain.nextState = connecting;
    connecting.previousState = authentication;

    Node& screen = Canvas::Create(root, "Screen", theme::Layer::Hud).GetNode();
    BuildSplashPicture(screen, landing);
    Node& status = ui::AddNode(screen, "Status", Foot);
    Node& busy = AddBusyLine(status);
    BuildServiceBar(status, busy, {&services, &servicesAgain});
    // Added after the status node on the same canvas, and so drawn over it. The prompts below have
    // a canvas on a layer of their own.
    BuildSignInPanel(screen, authentication);

    Node& prompts = Canvas::Create(root, "Prompts", theme::Layer::Dialogs).GetNode();
    BuildPrivacyPrompt(prompts, privacy);
    BuildNewVersionPrompt(prompts, newVersion);
    LoginErrorManager& errors = BuildLoginErrors(prompts);

    privacy.waitBehind = newVersion.waitBehind = status;
    authentication.loader = busy;
    authentication.loginManager = manager;
    authentication.privacyState = privacy;
    authentication.newVersionState = newVersion;
    authentication.loginError = errors;
    // Must follow BuildSplashPicture, which fills landing.splash; before that there would be
    // nothing in it to pass on.
    connecting.splash = landing.splash;
    connecting.connectingText = status;
    connecting.loginManager = manager;
    connecting.loginError = errors;
}

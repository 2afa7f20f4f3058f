/*
 * Builds two banners for incoming requests, a challenge with its details and an accept button, and
 * a plain friend notice. Both start from `AddBanner`, which sets up the handler, the hidden panel
 * and its canvas group, and then each builder adds its own content. `BuildRequestBanners` puts
 * both under one `RequestManager` and fills its request models with two entries. Labels with a
 * variable are stored as `Locale` components, so that the handler can set the value without
 * building the text again.
 */
#include "Game/Scenes/Social/RequestBanners.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/Requests/RequestHandler.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

constexpr int LobbyPictures = 5;
/// Below the top of the stage, the middle of the room card's picture: the banners cover the picture, and neither the
/// room's name nor the top bar, where the player's panel and the toasts are.
constexpr float BannerMiddle = 158;
constexpr Vec2 ChallengeSize{760, 156};
constexpr Vec2 FriendSize{760, 88};

// The handler is on the outer node, which stays active, while the panel below it is the part that
// gets switched off. Both the banner's inactive state and its zero alpha have to change before it
// can be seen.
RequestHandler& AddBanner(Node& parent, std::string name, Vec2 size) {
    Node& root = ui::AddNode(parent, std::move(name));
    auto& banner = root.Add<RequestHandler>();
    // The spot is measured to the banner's top edge, so half the height is added to keep the
    // middle at 158. A height of 156 gives 78 - 158 = -80, and a height of 88 gives 44 - 158 =
    // -114.
    const ui::Spot spot = ui::At(Anchor::Top, {0, size.y / 2 - BannerMiddle}, size);
    banner.container = ui::AddPanel(root, "Banner", theme::DialogPlate.Rounded(28), spot);
    banner.itemCanvasGroup = banner.container->Add<CanvasGroup>(0.0f);
    banner.container->SetActive(false);
    return banner;
}

Locale& Variable(Label& label) {
    return label.GetNode().Add<Locale>();
}

/// A label that is as wide as its text, for a row.
Locale& AddFact(Node& row, std::string name, Text text, Color color) {
    Label& label =
        ui::AddLabel(row, std::move(name), std::move(text), theme::Caption.Sized(25).In(color), ui::Sized({0, 32}));
    label.SetFit(Fit::Width);
    return Variable(label);
}

RequestHandler& BuildChallengeBanner(Node& parent) {
    constexpr float Inset = 14;
    constexpr float TextLeft = 228;
    constexpr Vec2 AcceptSize{160, 84};
    // Each text line gets what is left between the text's left edge and the accept button: 760 -
    // 228 - 160 - 14 = 358, less `GapS`.
    constexpr Vec2 Line{ChallengeSize.x - TextLeft - AcceptSize.x - Inset - theme::GapS, 36};
    RequestHandler& banner = AddBanner(parent, "ChallengeBanner", ChallengeSize);
    Node& panel = *banner.container;
    // Loads `lobbies/0` to `lobbies/4` in order, so a sprite's index equals the number in its
    // name.
    for (int lobby = 0; lobby < LobbyPictures; ++lobby) {
        banner.lobbySpites.push_back(Sprite::Load(fmt::format("lobbies/{}", lobby)));
    }
    banner.lobbyImg = ui::AddPicture(panel, "Lobby", "lobbies/0", ui::At(Anchor::Left, {Inset, 0}, {150, 90}));
    // The avatar overlaps the picture on purpose of layout: the picture spans 14 to 164 and the
    // avatar 124 to 212, which leaves 16 before the text at 228.
    banner.avatar = ui::AddAvatar(panel, "Avatar", ui::At(Anchor::Left, {124, 0}, {88, 88}), false);

    Node& who = ui::AddRow(panel, "Who", ui::At(Anchor::Left, {TextLeft, 42}, Line), theme::GapM, Anchor::Left);
    banner.nick = ui::AddLabel(who, "Nick", {}, theme::Heading.Left().Ellipsized(), ui::Sized({0, 48}));
    banner.nick->SetFit(Fit::Width, 220);
    banner.level = AddFact(who, "Level", Text("Requests.level").With(0), theme::TextSoft);

    // The three lines are 36 high and centred at 42, -2 and -42, so they do not touch: this one
    // spans -20 to 16, between 24 above and -24 below.
    Node& stakes = ui::AddRow(panel, "Stakes", ui::At(Anchor::Left, {TextLeft, -2}, Line), theme::GapM, Anchor::Left);
    banner.bet = AddFact(stakes, "Bet", Text("Requests.bet").With(int64_t{0}), theme::Gold);
    banner.jackpot = AddFact(stakes, "Jackpot", Text("Requests.jackpot").With(int64_t{0}), theme::Gold);

    Node& rules = ui::AddRow(panel, "Rules", ui::At(Anchor::Left, {TextLeft, -42}, Line), theme::GapS, Anchor::Left);
    banner.gameType = AddFact(rules, "GameType", Text("Requests.gameType").With(0), theme::TextMain);
    banner.score = AddFact(rules, "Score", Text("Requests.score").With(0), theme::TextMain);
    banner.rushIcon = ui::AddIcon(rules, "timer", ui::Sized({32, 32}), theme::Gold).GetNode();
    banner.jokerIcon = ui::AddIcon(rules, "theater_comedy", ui::Sized({32, 32}), theme::Gold).GetNode();

    ui::AddButton(panel, "AcceptChallengeButton", Text("Requests.accept"), ui::Tone::Green,
                  ui::At(Anchor::Right, {-Inset, 0}, AcceptSize))
        .onClick.Add(banner, &RequestHandler::AcceptChallenge);
    return banner;
}

RequestHandler& BuildFriendBanner(Node& parent) {
    RequestHandler& banner = AddBanner(parent, "FriendBanner", FriendSize);
    // The notice has no button, so pointer input is let through to whatever lies under it.
    banner.itemCanvasGroup->blocksPointer = false;
    ui::AddIcon(*banner.container, "people", ui::At(Anchor::Left, {theme::Margin, 0}, {48, 48}), theme::Gold);
    // The whole notice is the variable of a generic text, so the handler can set any finished
    // sentence.
    banner.frindRequestText =
        Variable(ui::AddLabel(*banner.container, "Notice", Text("Common.value").With(std::string()),
                              theme::Strong.Left(), ui::Filling({90, 0, theme::Margin, 0})));
    return banner;
}

} // namespace

RequestManager& BuildRequestBanners(Node& canvas, const ui::Spot& stage) {
    // The banners are placed from the top of this node, so it has to match the lobby's stage for
    // them to land on the picture.
    Node& root = ui::AddNode(canvas, "RequestBanners", stage);
    auto& manager = root.Add<RequestManager>();
    manager.challengeRequestHandler = BuildChallengeBanner(root);
    manager.friendRequestHandler = BuildFriendBanner(root);

    Request challenge{
        .Nick = "Marlow", .AvatarId = 7, .Bet = 200, .Score = 100, .Location = "0/101", .Level = 12, .Jackpot = 400};
    // The two kinds are combined as bits, so this one request is marked as both rush and joker.
    challenge.Flag = TableKind::RushBit | TableKind::JokerBit;
    manager.RequestModels = {Request{.Nick = "Isolde"}, challenge};
    return manager;
}

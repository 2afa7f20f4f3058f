#include "Game/Scenes/Social/RequestBanners.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/Requests/RequestHandler.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

constexpr int LobbyPictures = 5;

RequestHandler& AddBanner(Node& parent, std::string name, Vec2 size) {
    Node& root = ui::AddNode(parent, std::move(name));
    auto& banner = root.Add<RequestHandler>();
    banner.container =
        ui::AddPanel(root, "Banner", theme::DialogPlate.Rounded(28), ui::At(Anchor::Top, {0, -16}, size));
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
    constexpr float TextLeft = 296;
    constexpr Vec2 Line{470, 36};
    RequestHandler& banner = AddBanner(parent, "ChallengeBanner", {1020, 156});
    Node& panel = *banner.container;
    for (int lobby = 0; lobby < LobbyPictures; ++lobby) {
        banner.lobbySpites.push_back(Sprite::Load(fmt::format("lobbies/{}", lobby)));
    }
    banner.lobbyImg = ui::AddPicture(panel, "Lobby", "lobbies/0", ui::At(Anchor::Left, {18, 0}, {201, 120}));
    banner.avatar = ui::AddAvatar(panel, "Avatar", ui::At(Anchor::Left, {180, 0}, {96, 96}), false);

    Node& who = ui::AddRow(panel, "Who", ui::At(Anchor::Left, {TextLeft, 42}, Line), theme::GapM, Anchor::Left);
    banner.nick = ui::AddLabel(who, "Nick", {}, theme::Heading.Left().Ellipsized(), ui::Sized({0, 48}));
    banner.nick->SetFit(Fit::Width, 340);
    banner.level = AddFact(who, "Level", Text("Requests.level").With(0), theme::TextSoft);

    Node& stakes = ui::AddRow(panel, "Stakes", ui::At(Anchor::Left, {TextLeft, -2}, Line), theme::GapM, Anchor::Left);
    banner.bet = AddFact(stakes, "Bet", Text("Requests.bet").With(int64_t{0}), theme::Gold);
    banner.jackpot = AddFact(stakes, "Jackpot", Text("Requests.jackpot").With(int64_t{0}), theme::Gold);

    Node& rules = ui::AddRow(panel, "Rules", ui::At(Anchor::Left, {TextLeft, -42}, Line), theme::GapM, Anchor::Left);
    banner.gameType = AddFact(rules, "GameType", Text("Requests.gameType").With(0), theme::TextMain);
    banner.score = AddFact(rules, "Score", Text("Requests.score").With(0), theme::TextMain);
    banner.rushIcon = ui::AddIcon(rules, "timer", ui::Sized({32, 32}), theme::Gold).GetNode();
    banner.jokerIcon = ui::AddIcon(rules, "theater_comedy", ui::Sized({32, 32}), theme::Gold).GetNode();

    ui::AddButton(panel, "AcceptChallengeButton", Text("Requests.accept"), ui::Tone::Green,
                  ui::At(Anchor::Right, {-theme::Margin, 0}, {210, 92}))
        .onClick.Add(banner, &RequestHandler::AcceptChallenge);
    return banner;
}

RequestHandler& BuildFriendBanner(Node& parent) {
    RequestHandler& banner = AddBanner(parent, "FriendBanner", {760, 88});
    banner.itemCanvasGroup->blocksPointer = false;
    ui::AddIcon(*banner.container, "people", ui::At(Anchor::Left, {theme::Margin, 0}, {48, 48}), theme::Gold);
    banner.frindRequestText =
        Variable(ui::AddLabel(*banner.container, "Notice", Text("Common.value").With(std::string()),
                              theme::Strong.Left(), ui::Filling({90, 0, theme::Margin, 0})));
    return banner;
}

} // namespace

RequestManager& BuildRequestBanners(Node& canvas) {
    Node& root = ui::AddNode(canvas, "RequestBanners");
    auto& manager = root.Add<RequestManager>();
    manager.challengeRequestHandler = BuildChallengeBanner(root);
    manager.friendRequestHandler = BuildFriendBanner(root);

    Request challenge{
        .Nick = "Marlow", .AvatarId = 7, .Bet = 200, .Score = 100, .Location = "0/101", .Level = 12, .Jackpot = 400};
    challenge.Flag = TableKind::RushBit | TableKind::JokerBit;
    manager.RequestModels = {Request{.Nick = "Isolde"}, challenge};
    return manager;
}

/*
 * Builds the middle of the lobby: a vertical pager with a card for each stake level, the light
 * effects behind it, and a rail of dots and arrows beside it. The number of entries in `Glows`
 * sets the number of cards and dots, so a new level needs a colour there and a picture of its own.
 * `LobbyBoxes` receives the pager, the effect images and the colours in page order, and is then
 * handed to both the manager and the idle state. The layout's manager and idle state must be set
 * beforehand.
 */
#include "Game/Scenes/Lobby/LobbyScreen.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBox.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBoxes.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/States/IdleState.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/PointerTarget.h"

namespace {

constexpr Vec2 CardSize{720, 430};
// The cards' shade when locked and the shadow behind them share this radius, so that their corners
// line up.
constexpr float CardRadius = 32;
/// Between two page dots.
constexpr float DotGap = 8;
/// A card with its frame, and half the gap to the next above and below.
constexpr Vec2 PageSize{744, 456};

/// The glow behind each stake level's card, from the lowest stakes up.
constexpr std::array Glows{Color::Hex(0x2fd483, 0.55f), Color::Hex(0x2fb4f0, 0.55f), Color::Hex(0xf03a62, 0.55f),
                           Color::Hex(0x9a66ff, 0.6f), Color::Hex(0xffc44a, 0.45f)};

// The shade is added between the picture and the frame, so it dims the one and leaves the other
// bright. It starts hidden, and the card's `LobbyBox` keeps the node to show it when needed.
Node& AddLock(Node& card) {
    Node& lock = ui::AddImage(card, "Locked", art::Rounded(CardRadius), {}, theme::Night.WithAlpha(0.62f)).GetNode();
    Node& disc = ui::AddPlate(lock, "Disc", theme::Glass.Rounded(58).Rimmed(theme::Gold, 4),
                              ui::At(Anchor::Top, {0, -62}, {116, 116}));
    ui::AddIcon(disc, "lock", ui::Sized({66, 66}), theme::Gold);
    ui::AddLabel(lock, "Hint", Text("Lobby.locked"), theme::Strong.Shadowed(), ui::Band(Anchor::Top, -194, 44));
    lock.SetActive(false);
    return lock;
}

void AddCard(Node& content, int level) {
    Node& card = ui::AddNode(content, fmt::format("LobbyBox{}", level), ui::Sized(CardSize));
    auto& box = card.Add<LobbyBox>();
    ui::MakePressable(card, 0.98f).onClick.Add(box, &LobbyBox::BoxClick);
    // The level is part of the picture's name, so the pictures are numbered from 0 at the lowest
    // stakes.
    ui::AddImage(card, "Picture", Sprite::Load(fmt::format("lobbies/{}", level)));
    box.locked = AddLock(card);
    const Sprite frame = Sprite::Load("lobby/frame");
    // The frame keeps the size of its own sprite, which need not be that of the card.
    ui::AddImage(card, "Frame", frame, ui::Sized(frame.Size()));

    box.nameLabel = ui::AddLabel(card, "Name", {}, theme::Title.Sized(58), ui::Band(Anchor::Bottom, 80, 68, 40));
    Node& stakes = ui::AddPlate(card, "Stakes", theme::Glass.Rounded(27), ui::At(Anchor::Bottom, {0, 22}, {320, 54}));
    // Zeros hold the place of the lowest and highest bet until the box sets them through its
    // `Locale`.
    const Text range = Text("Lobby.betRange").WithValues({int64_t{0}, int64_t{0}});
    box.betLabel = ui::AddChipAmount(stakes, "Bets", range, {}).GetNode().Add<Locale>();
}

Node& AddCaret(Node& rail, std::string name, std::string_view icon, Vec2 end) {
    return ui::AddIconButton(rail, std::move(name), icon, ui::Tone::Glass, ui::At(end, {0, 0}, {64, 68})).GetNode();
}

/// The dots and arrows beside the cards.
void AddRail(Node& place, UIScrollSnapRect& pager) {
    // The rail lies outside the place: its right edge is 80 beyond the place's, and at a width of
    // 64 that leaves a gap of 16.
    Node& rail = ui::AddNode(place, "Rail", ui::At(Anchor::Right, {80, 0}, {64, 330}));
    pager.prevButton = AddCaret(rail, "HigherStakesButton", "keyboard_arrow_up", Anchor::Top);
    pager.nextButton = AddCaret(rail, "LowerStakesButton", "keyboard_arrow_down", Anchor::Bottom);
    pager.unselectedPage = Sprite::Load("lobby/dot");
    pager.selectedPage = Sprite::Load("lobby/dot-on");

    const Vec2 dotSize = pager.unselectedPage.Size();
    Node& dots = ui::AddColumn(rail, "Dots", ui::Sized({dotSize.x, 180}), DotGap, Anchor::Center);
    // One dot for each card. They are alike, so they need no thought for the reversed order of the
    // levels.
    for (size_t i = 0; i < Glows.size(); ++i) {
        // Reached up to half the gap to its neighbours.
        ui::AddImage(dots, "Dot", pager.unselectedPage, ui::Sized(dotSize)).GetNode().Add<PointerTarget>().reach =
            DotGap / 2;
    }
    pager.pageSelectionIcons = dots;
}

} // namespace

void BuildLobbyPager(Node& stage, LobbyLayout& lobby) {
    Node& place = ui::AddNode(stage, "Rooms", ui::At(Anchor::Top, {0, 8}, PageSize));
    Image& glow = ui::AddImage(place, "Glow", Sprite::Load("ui/glow"), ui::Sized({1500, 1000}));
    Image& light = ui::AddImage(place, "Light", Sprite::Load("ui/rays"), ui::Sized({1180, 820}));
    light.GetNode().Add<CanvasGroup>(0.22f);
    // The shadow's soft edge needs room on both sides, hence twice the reach on top of the card's
    // size.
    Image& shadow = ui::AddImage(place, "Shadow", art::SoftShadow(CardRadius),
                                 ui::At(Anchor::Center, {0, -10}, CardSize + 2 * art::ShadowReach), Color::Black);
    shadow.GetNode().Add<CanvasGroup>(0.55f);

    // Added after the glow, the light and the shadow, so that the cards are drawn over them.
    Node& node = ui::AddNode(place, "LobbyPager");
    auto& pager = UIScrollSnapRect::AddTo(node, ScrollView::Axis::Vertical);
    auto& boxes = node.Add<LobbyBoxes>();
    // Pages run from the highest stakes down, so with five levels page 0 is level 4 and page 4 is
    // level 0. The colours are pushed in the same loop to match, which makes `effectColors[0]`
    // equal to `Glows[4]`. The counter is signed because the loop ends by going below 0.
    for (int level = static_cast<int>(Glows.size()) - 1; level >= 0; --level) {
        AddCard(pager.Content(), level);
        boxes.effectColors.push_back(Glows[level]);
    }
    AddRail(place, pager);

    boxes.pager = pager;
    boxes.colorEffect = glow;
    boxes.lightEffect = light;
    boxes.boxShadow = shadow;
    lobby.pager = node;
    lobby.manager->lobbyBoxes = boxes;
    lobby.idleState->lobbyBoxes = boxes;
}

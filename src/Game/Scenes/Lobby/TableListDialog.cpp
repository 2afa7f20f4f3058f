/*
 * Builds the table browser: a strip that pages through the stake levels and, below it, a ring of
 * three table cards over a coloured glow. The functions create the nodes and store them in the
 * fields of TableListManager and TableListItem; the zero amounts and numbers given here are
 * placeholders. BuildTableListDialog adds the manager first, because the strip and the carousel
 * both write to it. Input comes back through the listeners added here: a card's button calls Join
 * on its item, and the pager calls Scroll on the manager. Later siblings are drawn over earlier
 * ones, so the order of the Add calls matters.
 */
#include "Game/Scenes/Lobby/TableListDialog.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Table/CardWorld.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scenes/Theme/SvgParts.h"
#include "Game/Scripts/Lobby/TableList/TableListItem.h"
#include "Game/Scripts/Lobby/TableList/TableListManager.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"
#include "Platform/UI/PointerTarget.h"

using namespace ui;

namespace {

// Sizes the glow colours, the lobby pages with their name labels, and the dots, all of which run
// from the lowest stakes at index 0. When raising it, add a colour too: a shorter initializer
// still compiles and leaves an empty string at the end of GlowColours.
constexpr int StakeLevels = 5;
/// Three cards make the ring: one in the middle and one peeking in at each side.
constexpr int Panels = 3;
constexpr Vec2 CardSize{620, 420};
constexpr Vec2 SeatSize{150, 236};
constexpr float StripHeight = 84;
/// Between the carousel's edge and its cards, above and below.
constexpr float RingMargin = 10;
/// Between two lobby dots.
constexpr float DotGap = 8;
/// Seconds between two requests for the list. Tables fill and empty slowly, and each answer costs the server a list.
constexpr float PollPeriod = 8;

/// The light behind the cards, in each stake level's colour from the lowest up.
constexpr std::array<std::string_view, StakeLevels> GlowColours{"#2fd483", "#2fb4f0", "#f03a62", "#9a66ff", "#ffc44a"};

Text Entry(std::string_view name) {
    return Text("TableList", name);
}

// One sprite for each stake level, in the order of GlowColours. The colour goes into both gradient
// stops, so that only the opacity falls, from .5 in the middle to 0 at the rim, and the hue stays
// the same on the way out.
std::vector<Sprite> LobbyGlows() {
    std::vector<Sprite> glows;
    for (const std::string_view colour : GlowColours) {
        const std::string content = fmt::format(
            R"svg(<radialGradient id="g"><stop stop-color="{0}" stop-opacity=".5"/><stop offset="1" stop-color="{0}" stop-opacity="0"/></radialGradient><rect width="700" height="280" fill="url(#g)"/>)svg",
            colour);
        // The name takes the size before the push, so the sprites are called glow-0 to glow-4 and
        // no two share a name.
        glows.push_back(
            Sprite::FromSvg(fmt::format("tablelist/glow-{}", glows.size()), art::SvgDocument(700, 280, content)));
    }
    return glows;
}

// Builds both faces of a seat, the player and the free chair, and stores them under the same index
// of the item's arrays. They lie on top of each other, with avatar and ring both 110 square at the
// top, so just one of the two should be active at a time. The seat's parts end 222 below its top
// (192 + 30), within the height of 236.
Node& AddSeat(Node& card, TableListItem& item, int index, Vec2 anchor, float x) {
    Node& seat = AddNode(card, "Seat" + std::to_string(index), At(anchor, {x, -theme::GapM}, SeatSize));
    const auto at = static_cast<size_t>(index);
    item.seats[at] = seat;

    Node& player = AddNode(seat, "Player");
    item.seatAvatars[at] = AddAvatar(player, "Avatar", At(Anchor::Top, {0, 0}, {110, 110}));
    item.seatNicks[at] =
        AddLabel(player, "Nick", {}, theme::Strong.Sized(25).Ellipsized(), Band(Anchor::Top, -118, 34, -10));
    item.seatMoney[at] =
        MakeLocale(AddChipAmount(player, "Money", Chips(), Band(Anchor::Top, -154, 36, -10), theme::Amount.Sized(26)));
    item.seatLevels[at] =
        MakeLocale(AddLabel(player, "Level", Entry("level").With(0), theme::Caption, Band(Anchor::Top, -192, 30)));
    item.playerPanels[at] = player;

    Node& free = AddNode(seat, "Free");
    Node& ring = AddPlate(free, "Ring", theme::Well.Rounded(55), At(Anchor::Top, {0, 0}, {110, 110}));
    AddIcon(ring, "person_add", Sized({56, 56}), theme::TextSoft);
    AddLabel(free, "Hint", Entry("freeSeat"), theme::Caption, Band(Anchor::Top, -122, 34, -10));
    item.noPlayerPanels[at] = free;
    return seat;
}

Image& AddRule(Node& row, std::string_view icon) {
    return AddIcon(row, icon, Sized({40, 40}), theme::Gold);
}

// The lower part of a card. The facts take 150 + 110 + 150 + 40 + 40 and four gaps of 14, which is
// 546 of the card's 620, so a wider label soon needs another one narrowed. Their band starts 104
// above the card's bottom, and the footer below it reaches up to GapM + 72.
void AddProps(Node& props, TableListItem& item) {
    Node& facts = AddRow(props, "Facts", Band(Anchor::Bottom, 104, 44, theme::GapL), 14, Anchor::Left);
    item.betLabel =
        MakeLocale(AddChipAmount(facts, "Bet", Chips(), Sized({150, 44}), theme::Amount.Sized(32), Anchor::Left));
    item.scoreLabel =
        MakeLocale(AddLabel(facts, "Score", Entry("score").With(0), theme::Strong.Sized(26).Left(), Sized({110, 44})));
    item.straightGin =
        MakeLocale(AddLabel(facts, "GameType", Entry("gameType").With(false), theme::Caption.Left(), Sized({150, 44})));
    item.jokerIcon = AddRule(facts, "face");
    item.rushIcon = AddRule(facts, "bolt");

    Node& footer = AddNode(props, "Footer", Band(Anchor::Bottom, theme::GapM, 72, theme::GapL));
    // The table's number and the jackpot are two lines, 30 high, with their centres 16 above and
    // below the footer's middle. That leaves 2 between them and keeps both within the footer's 72.
    item.tableId = MakeLocale(AddLabel(footer, "TableId", Entry("tableId").With(0), theme::Note.Left(),
                                       Pinned(Anchor::Left, {0, 16}, {170, 30})));
    item.jackpotLabel =
        MakeLocale(AddChipAmount(footer, "Jackpot", Entry("jackpot").With(int64_t{0}),
                                 Pinned(Anchor::Left, {0, -16}, {200, 30}), theme::Note.In(theme::Gold), Anchor::Left));
    Button& join = AddButton(footer, "JoinButton", Entry("join"), Tone::Green, At(Anchor::Right, {0, 0}, {250, 72}));
    join.onClick.Add(item, &TableListItem::Join);
}

// Adds one card of the ring with its three faces: the table, the "NotAvailable" notice and the
// loader. The notice starts hidden.
void AddCard(Node& content, int index, const std::vector<Sprite>& cloths) {
    Node& card = AddPlate(content, "Table" + std::to_string(index), theme::Tile, Sized(CardSize));
    auto& item = card.Add<TableListItem>();
    item.tableTextures = cloths;

    Node& props = AddNode(card, "Props");
    item.tablePropsContainer = props;
    Image& cloth = AddImage(props, "Cloth", cloths.front(), At(Anchor::Top, {0, -50}, {220, 152}));
    item.tableTextureImages.emplace_back(cloth);
    // The seats hang on the card and not on Props, so hiding tablePropsContainer leaves them as
    // they are; they have to be switched through the item's own seat fields. Opposite offsets from
    // opposite corners make the two mirror each other about the cloth.
    AddSeat(card, item, 0, Anchor::TopLeft, theme::GapS + SeatSize.x / 2);
    AddSeat(card, item, 1, Anchor::TopRight, -theme::GapS - SeatSize.x / 2);
    AddProps(props, item);

    Node& empty = AddNode(card, "NotAvailable");
    AddIcon(empty, "event_seat", At(Anchor::Center, {0, 50}, {110, 110}), theme::TextSoft);
    AddLabel(empty, "Hint", Entry("empty"), theme::Body.In(theme::TextSoft), Band(Anchor::Center, -40, 40, 40));
    item.notAvailable = empty;
    item.loader = AddLoader(card);
    empty.SetActive(false);
}

// Fills the slider for the stakes. Each page is 580 wide, the strip's 760 less the 90 kept free at
// either side, and the arrows of 72 stand in those margins. Pages and name labels are added
// together, so an index means the same level in both.
void AddLobbyStrip(Node& body, TableListManager& list) {
    Node& strip = AddNode(body, "Lobbies", At(Anchor::Top, {0, 0}, {760, StripHeight}));
    Node& node = AddNode(strip, "LobbySlider", Filling({90, 0, 90, 0}));
    auto& slider = UIScrollSnapRect::AddTo(node);
    // Left and right turn the tables below; the stakes go up and down.
    slider.keys = {Key::Down, Key::Up};
    for (int level = 0; level < StakeLevels; ++level) {
        Node& page = AddNode(slider.Content(), "Lobby" + std::to_string(level), Sized({580, StripHeight}));
        list.lobbyNameLabels.emplace_back(AddLabel(page, "Name", {}, theme::Heading.Shadowed()));
    }
    constexpr Vec2 Arrow{72, 72};
    slider.prevButton =
        AddIconButton(strip, "LowerStakesButton", "chevron_left", Tone::Glass, At(Anchor::Left, {0, 0}, Arrow))
            .GetNode();
    slider.nextButton =
        AddIconButton(strip, "HigherStakesButton", "chevron_right", Tone::Glass, At(Anchor::Right, {0, 0}, Arrow))
            .GetNode();
    // The dots mark the page, and without them the slider reports no page at all.
    slider.unselectedPage = Sprite::Load("lobby/dot");
    // The dots are laid out by the size of the unselected sprite, so this one should have the same
    // size or it will look stretched.
    slider.selectedPage = Sprite::Load("lobby/dot-on");
    const Vec2 dot = slider.unselectedPage.Size();
    Node& dots = AddRow(body, "LobbyDots", At(Anchor::Top, {0, -StripHeight + 4}, {200, dot.y}), DotGap);
    for (int level = 0; level < StakeLevels; ++level) {
        // Reached up to half the gap to its neighbours.
        AddImage(dots, "Dot", slider.unselectedPage, Sized(dot)).GetNode().Add<PointerTarget>().reach = DotGap / 2;
    }
    slider.pageSelectionIcons = dots;
    list.lobbySlider = slider;
}

// Places the ring GapM below the strip, 440 high: the card's 420 and a margin of 10 above and
// below. The glow is added first to lie behind the cards, the arrows come after them, and the lock
// is last to cover everything.
void AddCarousel(Node& body, TableListManager& list) {
    Node& place = AddNode(body, "Carousel", Band(Anchor::Top, -StripHeight - theme::GapM, CardSize.y + 2 * RingMargin));
    list.backgroundColorSprites = LobbyGlows();
    // 1500 by 600 has the same proportions as the 700 by 280 of the glow's drawing, so the light
    // isn't distorted.
    list.backgroundColorImage = AddImage(place, "Glow", list.backgroundColorSprites.front(), Sized({1500, 600}));
    Node& node = AddNode(place, "TableSlider");
    const ScrollView& view = ScrollView::AddTo(node, ScrollView::Axis::Horizontal);
    const std::vector<Sprite> cloths = ClothTextures();
    for (int i = 0; i < Panels; ++i) {
        AddCard(*view.content, i, cloths);
    }
    auto& slider = node.Add<TableListScroll>();
    slider.sizeControl = SnappingPager::SizeControl::Manual;
    slider.size = CardSize;
    slider.useInfiniteScrolling = true;
    // Both spacings have the same value, so that the gap where the ring closes matches the gaps
    // between neighbouring cards.
    slider.automaticLayoutSpacing = 0.06f;
    slider.infiniteScrollingSpacing = 0.06f;
    slider.previousButton = AddIconButton(place, "PreviousTableButton", "chevron_left", Tone::Blue,
                                          At(Anchor::Left, {theme::GapS, 0}, {80, 96}));
    slider.nextButton = AddIconButton(place, "NextTableButton", "chevron_right", Tone::Blue,
                                      At(Anchor::Right, {-theme::GapS, 0}, {80, 96}));
    slider.onPanelChangedToDirection.Add(list, &TableListManager::Scroll);
    // Runs after the loop that adds the cards, and relies on the content having no other children,
    // since each child is asked for its TableListItem.
    for (const auto& panel : view.content->Children()) {
        list.tableListItemArray.emplace_back(panel->Get<TableListItem>());
    }
    list.tableSlider = slider;

    // Over the whole ring and its arrows: no card of the lobby shown before is left to sit at. Its corners curve only
    // within the margin, where no card is: the end cards run to the carousel's sides, and would show past a rounder
    // one.
    Node& lock =
        AddImage(place, "Locked", art::Rounded(RingMargin), Filling({0, 0, 0, 0}), theme::Night.WithAlpha(1)).GetNode();
    Node& disc = AddPlate(lock, "Disc", theme::Glass.Rounded(58).Rimmed(theme::Gold, 4),
                          At(Anchor::Center, {0, 60}, {116, 116}));
    AddIcon(disc, "lock", Sized({66, 66}), theme::Gold);
    AddLabel(lock, "Hint", Text("Lobby.locked"), theme::Strong.Shadowed(), Band(Anchor::Center, -60, 44));
    // The whole cover is the button, so a click anywhere on a locked lobby opens the store.
    lock.Add<Button>().onClick.Add(list, [] { StoreManager::Show("lobbychange"); });
    lock.SetActive(false);
    list.locked = lock;
}

} // namespace

TableListManager& BuildTableListDialog(Node& parent) {
    const DialogFrame frame = AddDialog(parent, "TableList", Entry("title"), {1560, 700});
    auto& list = frame.Add<TableListManager>();
    list.tableListRefreshFrequency = PollPeriod;
    AddLobbyStrip(frame.body, list);
    AddCarousel(frame.body, list);
    // The toast goes on the frame's container instead of the body, and is added after both parts
    // of the dialog.
    list.errorPanel = AddErrorToast(frame.container, Entry("full"));
    return list;
}

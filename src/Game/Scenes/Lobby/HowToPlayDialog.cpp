/*
 * Builds the rules of the game as a dialog of pages that are turned with arrows. `Pages` describes
 * the content as data: a topic that selects the texts, and groups of cards or a picture. The
 * dialog builder first sets up the pager with its arrows, dot sprites and dot row, and then adds a
 * page and a dot for each entry. To add a page, add an entry and its `Title` and `Text` strings.
 */
#include "Game/Scenes/Lobby/HowToPlayDialog.h"

#include "Game/Scenes/Theme/CardArt.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"

namespace {

constexpr Vec2 CardSize{130, 182};
/// How much of each card shows beside the next.
constexpr float CardStep = 62;

// Card numbers are a suit plus a rank, the ace being 1.
constexpr int Spades = -1, Hearts = 12, Clubs = 25, Diamonds = 38;
constexpr int Jack = 11, Queen = 12, King = 13;
// The suits and ranks fill 0 to 51, from `Spades + 1` to `Diamonds + King`. The joker takes the
// next number, and -1 is free to mean a card's back.
constexpr int Joker = 52, FaceDown = -1;

struct CardGroup {
    Text caption;
    std::vector<int> cards;
    Color color = theme::Green;
};

struct Page {
    /// Its texts are the entries with this prefix.
    std::string topic;
    std::vector<CardGroup> groups;
    /// Shown in place of cards, with the groups' one caption.
    std::string_view picture = {};
};

std::vector<Page> Pages() {
    const auto entry = [](std::string_view name) { return Text("HowToPlay", name); };
    // The number given to this caption must agree with the cards beside it. Ace, five and king
    // make 1 + 5 + 10 = 16, and ace, two and four make 7.
    const Text deadwood = entry("deadwood");
    const CardGroup set{entry("set"), {Spades + 7, Hearts + 7, Clubs + 7}};
    const CardGroup run{entry("run"), {Diamonds + 9, Diamonds + 10, Diamonds + Jack, Diamonds + Queen}};
    return {{"melds", {set, run}},
            {"turn", {{entry("stock"), {FaceDown}, theme::Gold}, {entry("discards"), {Hearts + 5}, theme::Gold}}},
            {"clock", {{entry("turnClock"), {}, theme::Red}}, "table/clock"},
            {"deadwood", {set, {deadwood.With(16), {Clubs + 1, Hearts + 5, Spades + King}, theme::Red}}},
            {"knock", {set, run, {deadwood.With(7), {Clubs + 1, Hearts + 2, Spades + 4}, theme::Gold}}},
            {"score", {run, {entry("layOff"), {Diamonds + King}, theme::Gold}}},
            {"tables", {{entry("joker"), {Clubs + 4, Joker, Clubs + 6}}}}};
}

void AddCardGroup(Node& row, const CardGroup& group, std::string_view picture) {
    constexpr float CaptionHeight = 52;
    // Cards overlap, so each after the first adds one step: four take 130 + 3 * 62 = 316. A group
    // without cards needs a picture, because the unsigned count would wrap when 1 is taken from 0.
    // The picture is a square as wide as a card is high.
    const float width =
        picture.empty() ? CardSize.x + CardStep * static_cast<float>(group.cards.size() - 1) : CardSize.y;
    Node& node = ui::AddNode(row, "Group", ui::Sized({width, CardSize.y + CaptionHeight}));
    if (!picture.empty()) {
        ui::AddPicture(node, "Picture", picture, ui::At(Anchor::Top, {0, 0}, Vec2(CardSize.y)));
    }
    float x = 0;
    for (const int card : group.cards) {
        ui::AddImage(node, "Card", art::CardFace(card), ui::At(Anchor::TopLeft, {x, 0}, CardSize));
        x += CardStep;
    }
    // The negative inset lets a caption run past both sides of its group, which may be just one
    // card wide.
    ui::AddLabel(node, "Caption", group.caption, theme::Strong.Sized(28).In(group.color),
                 ui::Band(Anchor::Bottom, 0, 40, -theme::GapL));
}

void AddPage(Node& content, const Page& page, Vec2 size) {
    Node& node = ui::AddNode(content, "Page", ui::Sized(size));
    // From the top down, the stage takes 280, the heading runs from 296 to 348, and the text fills
    // what remains below 352.
    Node& stage = ui::AddPlate(node, "Cards", theme::Well, ui::Band(Anchor::Top, 0, 280, theme::GapS));
    Node& row = ui::AddRow(stage, "Groups", ui::Filling({0, 16, 0, 0}), 70);
    for (const CardGroup& group : page.groups) {
        AddCardGroup(row, group, page.picture);
    }
    ui::AddLabel(node, "Heading", Text("HowToPlay", page.topic + "Title"), theme::Heading.In(theme::Gold),
                 ui::Band(Anchor::Top, -296, 52));
    ui::AddLabel(node, "Text", Text("HowToPlay", page.topic + "Text"), theme::Body.Wrapped().Top(),
                 ui::Filling({theme::GapM, 352, theme::GapM, 0}));
}

// The side is an anchor, and the arrow is raised by 110 from the middle of that edge.
Node& AddArrow(Node& body, std::string name, std::string_view icon, Vec2 side) {
    return ui::AddIconButton(body, std::move(name), icon, ui::Tone::Blue, ui::At(side, {0, 110}, {76, 84})).GetNode();
}

} // namespace

HowToPlayManager& BuildHowToPlayDialog(Node& parent) {
    const ui::DialogFrame frame = ui::AddDialog(parent, "HowToPlayDialog", Text("HowToPlay.title"), {1280, 650});
    ui::PopInWhenShown(frame.panel);

    Node& pages = ui::AddNode(frame.body, "Pages", ui::Filling({88, 0, 88, 30}));
    auto& pager = UIScrollSnapRect::AddTo(pages);
    pager.prevButton = AddArrow(frame.body, "PreviousButton", "chevron_left", Anchor::Left);
    pager.nextButton = AddArrow(frame.body, "NextButton", "chevron_right", Anchor::Right);
    // The sprites and the dot row must be set before the loop, which reads them back from the
    // pager to make the dots.
    pager.unselectedPage = Sprite::Load("lobby/dot");
    pager.selectedPage = Sprite::Load("lobby/dot-on");
    pager.pageSelectionIcons = ui::AddRow(frame.body, "Dots", ui::Band(Anchor::Bottom, -6, 24), theme::GapS);
    for (const Page& page : Pages()) {
        // Each page is as large as the area it is shown in, so that one page fills the view.
        AddPage(pager.Content(), page, pages.Size());
        ui::AddImage(*pager.pageSelectionIcons, "Dot", pager.unselectedPage, ui::Sized(pager.unselectedPage.Size()));
    }
    return frame.Add<HowToPlayManager>();
}

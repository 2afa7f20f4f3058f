/*
 * Builds the leader board page: three tabs, a scrolling ranking, an empty state and a loader.
 * `BuildLeaderBoardDialog` runs once and gives the manager `BuildRow` together with the node that
 * rows go under. A single row layout serves every tab, so each row carries both the chip and the
 * star icon, and both the rank number and the medals. `LeaderBoardItem` gets references to all of
 * these and has to pick the ones that apply.
 */
#include "Game/Scenes/Social/LeaderBoardDialog.h"

#include "Game/Scenes/Social/SocialBar.h"
#include "Game/Scenes/Social/SocialPage.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/Social/LeaderBoard/LeaderBoardItem.h"
#include "Game/Scripts/Lobby/Social/LeaderBoard/LeaderBoardManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr float TabsHeight = 72;
constexpr float RowHeight = 100;
constexpr float RankWidth = 96;
constexpr float AvatarSize = 80;
constexpr float AmountWidth = 330;

constexpr int MedalCount = 3;
constexpr Vec2 MedalSize{54, 72};

// Creates one picture per medal, all in the same place as the rank number. The list counts from
// zero while the sprites count from one, so `medals[0]` shows `ui/medal-1`.
void AddMedals(LeaderBoardItem& item, Node& place) {
    for (int rank = 1; rank <= MedalCount; ++rank) {
        item.medals.emplace_back(
            ui::AddPicture(place, "Medal", fmt::format("ui/medal-{}", rank), ui::Sized(MedalSize)).GetNode());
    }
}

LeaderBoardItem& BuildRow(Node& content) {
    // The nick begins after the rank column, a gap, the avatar and a second gap: 96 + 80 = 176
    // plus two `GapM`.
    constexpr float NickLeft = RankWidth + AvatarSize + 2 * theme::GapM;
    Node& row = ui::AddListRow(content, "LeaderRow", RowHeight);
    auto& item = row.Add<LeaderBoardItem>();
    item.ownMark = ui::AddPlate(row, "OwnMark", theme::Tile.Rimmed(theme::Gold), ui::Filling(0));
    // The first sibling is drawn first, so the mark stays behind the avatar and the texts.
    item.ownMark->SetSiblingIndex(0);

    Node& place = ui::AddNode(row, "Place", ui::At(Anchor::Left, {theme::GapS, 0}, {RankWidth, RowHeight}));
    item.rank = ui::AddLabel(place, "Rank", {}, theme::Heading.Sized(34).In(theme::TextSoft));
    AddMedals(item, place);

    item.avatar = ui::AddAvatar(row, "Avatar", ui::At(Anchor::Left, {RankWidth + theme::GapM, 0}, Vec2(AvatarSize)));
    item.nick = ui::AddLabel(row, "Nick", {}, theme::Strong.Sized(32).Left().Ellipsized(),
                             ui::Filling({NickLeft, 0, AmountWidth + theme::GapM, 0}));

    Node& amount = ui::AddRow(row, "Amount", ui::At(Anchor::Right, {-theme::GapL, 0}, {AmountWidth, 48}), theme::GapS,
                              Anchor::Right);
    // Chips and experience share one row and one value label, so only one of these two icons
    // should be visible at a time.
    item.moneyIcon = ui::AddPicture(amount, "Chip", "ui/chip", ui::Sized({40, 40})).GetNode();
    item.xpIcon = ui::AddPicture(amount, "Star", "ui/star", ui::Sized({42, 42})).GetNode();
    Label& value = ui::AddLabel(amount, "Value", ui::Chips(), theme::Amount, ui::Sized({0, 48}));
    // The label starts at width 0 and fits its number, which keeps the icon right beside the value
    // however many digits it has.
    value.SetFit(Fit::Width);
    item.moneyXpLabel = value.GetNode().Add<Locale>();
    return item;
}

void AddTabs(Node& body, LeaderBoardManager& dialog) {
    // The chosen tab reaches `ChangeTab` as a bare number, so entries must not be reordered here
    // alone.
    dialog.tabToggles = ui::AddTabs(body,
                                    {{"DailyTab", Text("LeaderBoard.daily")},
                                     {"AllTimeTab", Text("LeaderBoard.allTime")},
                                     {"ExperienceTab", Text("LeaderBoard.experienced")}},
                                    ui::Band(Anchor::Top, 0, TabsHeight));
    ui::OnTabChosen(dialog, dialog.tabToggles, [&dialog](int tab) { dialog.ChangeTab(tab); });
}

} // namespace

LeaderBoardManager& BuildLeaderBoardDialog(const LobbyLayout& layout) {
    SocialManager& bar = SocialBarOf(layout);
    const SocialPage<LeaderBoardManager> page(layout, "LeaderBoardDialog", Text("LeaderBoard.title"));
    LeaderBoardManager& dialog = page.dialog;
    dialog.socialManager = bar;
    bar.tabDialogs[SocialManager::LeaderBoardTab] = dialog;
    AddTabs(page.frame.body, dialog);

    Node& area = ui::AddNode(page.frame.body, "ListArea", ui::Filling({0, TabsHeight + 14, 0, 0}));
    // The manager keeps the scroll view as well as its content node, and the content is also the
    // parent of the rows.
    dialog.scrollRect = ui::AddList(area, "Ranking");
    dialog.contentTransform = dialog.scrollRect->content;
    dialog.items.prefab = BuildRow;
    dialog.items.parent = dialog.contentTransform;
    dialog.emptyBoard = ui::AddEmptyState(area, "emoji_events", Text("LeaderBoard.empty"));
    dialog.loader = ui::AddLoader(area);

    layout.leadersButton->onClick.Add(dialog, &DialogBase::Open);
    return dialog;
}

/*
 * Builds the missions dialog with its rows, and the small toast that reports a mission's progress.
 * The dialog doesn't create rows itself: it gives MissionManager the function BuildMissionItem as
 * its prefab, with the grid's content as the place for them. Both progress bars are resized by
 * their width, so each component is given the full width along with the fill.
 */
#include "Game/Scenes/Missions/MissionWidgets.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Theme/Tones.h"
#include "Game/Scripts/Missions/MissionItem.h"
#include "Game/Scripts/Missions/MissionManager.h"
#include "Game/Scripts/Missions/MissionProgressNotification.h"

using namespace ui;

namespace {

constexpr Vec2 RowSize{710, 154};
/// By mission id: hands played, matches won, gins, knocks, undercuts, gifts sent.
constexpr std::string_view MissionPictures[] = {"cards/back", "ui/trophy", "ui/emblem",
                                                "ui/medal-1", "ui/star",   "ui/gift-box"};

// A radius of half the height gives the bar round ends.
Sprite BarSprite(Tone tone, float height) {
    const ToneColors colors = ColorsOf(tone);
    return art::ButtonFace(colors.top, colors.bottom, height, height / 2);
}

// Turns the kit's progress bar into one that grows by width, which keeps its round end intact; a
// partial fill amount would cut it off straight. The fill amount is therefore fixed at 1.
void AddMissionBar(Node& parent, MissionItem& item) {
    constexpr float Height = 32;
    Image& fill = AddProgressBar(parent, "Progress", Band(Anchor::Bottom, 0, Height));
    // Measured before the fill is pinned below, while it still spans the whole track. This size
    // becomes the full width, and the rest of the height, halved, the inset at the left: a fill 24
    // high in the track of 32 would start at 4.
    const Vec2 room = fill.GetNode().Size();
    fill.SetFillAmount(1);
    item.progressBar = Pinned(Anchor::Left, {(Height - room.y) / 2, 0}, room).Apply(fill.GetNode());
    item.progressTrack = *fill.GetNode().Parent();
    item.progressBarImage = fill;
    item.progressBarMaxWidth = room.x;
    item.progressBarSprites = {BarSprite(Tone::Blue, room.y), BarSprite(Tone::Green, room.y)};
    item.progressText = AddLabel(*fill.GetNode().Parent(), "Count", {}, theme::Strong.Sized(23).Shadowed());
}

// Has the tile's corner radius, so that the shade ends exactly at the row's edge. The stamp goes
// where the caller has its button.
Node& AddClaimedOverlay(Node& row, const Spot& stampSpot) {
    Node& overlay =
        AddImage(row, "Claimed", art::Rounded(theme::Tile.radius), {}, theme::Night.WithAlpha(0.55f)).GetNode();
    const theme::PlateLook plate{theme::Night, theme::Night, 22, theme::Green};
    Node& stamp = AddRow(AddPlate(overlay, "Stamp", plate, stampSpot), "Row", {}, 6);
    AddIcon(stamp, "check", Sized({32, 32}), theme::Green);
    AddLabel(stamp, "Label", Text("Missions.claimed"), theme::Strong.Sized(27).In(theme::Green), Sized({0, 40}))
        .SetFit(Fit::Width);
    return overlay;
}

// Makes one row and appends it to `content`; the name counts the children already there, so the
// first is Mission0. The task lies between the picture and the right column with 18 free on both
// sides: 16 + 122 + 18 = 156 and 16 + 182 + 18 = 216.
MissionItem& BuildMissionItem(Node& content) {
    Node& row = AddPlate(content, "Mission" + std::to_string(content.ChildCount()), theme::Tile, Sized(RowSize));
    row.Add<CanvasGroup>();
    auto& item = row.Add<MissionItem>();

    Node& frame = AddPlate(row, "Frame", theme::Well, At(Anchor::Left, {16, 0}, {122, 122}));
    item.icon = AddPicture(frame, "Picture", MissionPictures[0], Filling(theme::GapS));
    for (const std::string_view picture : MissionPictures) {
        item.missionIconSprites.push_back(Sprite::Load(picture));
    }

    Node& task = AddNode(row, "Task", Filling({156, 16, 216, 18}));
    item.title = AddLabel(task, "Title", {}, theme::Strong.Sized(33).Left(), Band(Anchor::Top, -2, 40));
    item.description = AddLabel(task, "Description", {}, theme::Note.Left(), Band(Anchor::Top, -42, 36));
    AddMissionBar(task, item);

    // The claim button and the claimed stamp share this spot, and the time left lies within it, so
    // the item should show one of them at a time.
    const Spot action = At(Anchor::BottomRight, {-16, 16}, {182, 68});
    item.moneyLabel = MakeLocale(AddChipAmount(row, "Reward", Chips(), At(Anchor::TopRight, {-16, -16}, {182, 46})));
    item.remainingTimeLabel = MakeLocale(AddLabel(row, "TimeLeft", Text("Missions.timeLeft").WithValues({0, 0}),
                                                  theme::Caption, At(Anchor::BottomRight, {-32, 24}, {150, 30})));
    item.claimButton = AddButton(row, "ClaimButton", Text("Missions.claim"), Tone::Green, action);
    item.claimButton->onClick.Add(item, &MissionItem::Claim);
    item.claimedOverlay = AddClaimedOverlay(row, action);
    return item;
}

} // namespace

MissionManager& BuildMissionsDialog(Node& parent) {
    const DialogFrame frame = AddDialogUnderBalance(parent, "Missions", Text("Missions.title"), {1500, 638});
    auto& dialog = frame.Add<MissionManager>();
    dialog.missionItemPrefab = BuildMissionItem;
    // The cells have the size of a row. Two columns need 2 * 710 + 14 = 1434 of the dialog's 1500,
    // so wider rows would leave just one.
    dialog.missionContentTransform = AddGridList(frame.body, "List", {}, RowSize, {14, 14}).content;
    dialog.emptyState = AddEmptyState(frame.body, "flag", Text("Missions.empty"));
    dialog.loader = AddPanelLoader(frame.panel, frame.closeButton);
    return dialog;
}

MissionProgressNotification& BuildMissionToast(Node& parent, const Spot& spot) {
    constexpr float BarHeight = 18;
    auto& toast = AddNode(parent, "MissionToast", spot).Add<MissionProgressNotification>();
    Node& plate = AddPlate(toast.GetNode(), "Container", theme::Glass);
    toast.container = plate;
    // Starts transparent, so the toast stays unseen until its alpha is raised.
    toast.canvasGroup = plate.Add<CanvasGroup>(0.0f);
    toast.containerImage = AddImage(plate, "Rim", art::RoundedOutline(theme::Glass.radius, 3));
    AddPicture(plate, "Picture", "ui/trophy", At(Anchor::Left, {12, 0}, {72, 72}));

    // The component's own full width sets the track and the title, so a full bar ends where the
    // track does. The spot must have room for it and 106 more: 12 + 72 for the picture and 22 at
    // the right.
    const float width = toast.progressBarMaxWidth;
    toast.title = AddLabel(plate, "Title", {}, theme::Strong.Left(), At(Anchor::TopRight, {-22, -14}, {width, 40}));
    toast.progressBarBgImage = AddImage(plate, "Track", art::RoundedOutline(BarHeight / 2, 2),
                                        At(Anchor::BottomRight, {-22, 20}, {width, BarHeight}));
    toast.progressBarImage = AddImage(toast.progressBarBgImage->GetNode(), "Fill", art::Rounded(BarHeight / 2),
                                      Pinned(Anchor::Left, {0, 0}, {0, BarHeight}));
    toast.progressBar = toast.progressBarImage->GetNode();
    return toast;
}

/*
 * Builds the level bar and the level-up dialog, which sends a star from that bar to the middle of
 * its rays. Both use the same star with the level's number inside. The flying star's path starts
 * at the bar's number label, so the bar has to be built and known to the lobby's manager before
 * the dialog is.
 */
#include "Game/Scenes/Rewards/LevelWidgets.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Shared/Tooltips.h"
#include "Game/Scripts/Lobby/LevelUp/LevelDialog.h"
#include "Game/Scripts/Lobby/LevelUp/LevelProgressBar.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"

using namespace ui;

namespace {

// The pictures are numbered from 0, so five frames load star-0 to star-4.
constexpr int StarFrames = 5;
// Used for the rays and for the end of the flight, so the star comes to rest in their centre.
constexpr Vec2 StarLanding{0, 215};

Sprite StarFrame(int index) {
    return Sprite::Load("rewards/star-" + std::to_string(index));
}

/// The star with the level's number in its middle, which is a little below the picture's.
Label& AddLevelStar(Node& parent, const Spot& spot, Text number) {
    Node& star = AddImage(parent, "Star", StarFrame(0), spot).GetNode();
    // Text size, offset and box are shares of the star's width, so the number keeps its place at
    // any size. A star of 72 gets text of about 21, one of 170 about 49.
    const float size = star.Size().x;
    return AddLabel(star, "Level", std::move(number), theme::Strong.Sized(size * 0.29f),
                    At(Anchor::Center, {0, size * -0.03f}, Vec2(size * 0.34f)));
}

BezierSpriteAnimator& AddFlyingStar(Node& stage, LevelDialog& dialog, Node& start) {
    Node& bend = AddNode(stage, "StarBend", At(Anchor::Center, {-420, -120}, {0, 0}));
    Node& landing = AddNode(stage, "StarLanding", At(Anchor::Center, StarLanding, {0, 0}));
    Label& level = AddLevelStar(stage, Sized({170, 170}), Text("Common.value").With(0));
    dialog.levelLabel = MakeLocale(level);

    // AddLevelStar returns the label, so the star itself is its parent.
    Node& star = *level.GetNode().Parent();
    auto& animator = star.Add<BezierSpriteAnimator>();
    animator.spriteRenderer = star.Get<Image>();
    for (int i = 0; i < StarFrames; ++i) {
        animator.frames.push_back(StarFrame(i));
    }
    animator.frameRate = 5;
    // The dialog steps the frames itself, also while the star rests.
    animator.updateFrame = false;
    // The order is the path: from the bar, past the bend, to the landing. The last two are nodes
    // without size that only mark a point.
    animator.controlPoints = {start, bend, landing};
    animator.animSettings = {0, 1, {0.7f, Ease::InOutQuad}};
    return animator;
}

} // namespace

LevelProgressBar& BuildLevelBar(Node& place) {
    constexpr float StarSize = 72;
    constexpr float Height = 26;
    // The track reaches GapM under the star, which is added later and covers the bar's left end.
    const Spot track = At(Anchor::Right, {0, 0}, {place.Size().x - StarSize + theme::GapM, Height});
    Image& fill = AddProgressBar(place, "LevelBar", track);
    // Read before the fill is pinned to its smallest size below, since this full width becomes
    // maxWidth.
    const Vec2 room = fill.GetNode().Size();
    // Progress is shown by the node's width and not by the fill amount, so the picture itself
    // stays whole.
    fill.SetFillAmount(1);
    // The smallest fill is as wide as it is high. With a room 20 high in the track of 26, it
    // starts (26 - 20) / 2 = 3 in from the left.
    Pinned(Anchor::Left, {(Height - room.y) / 2, 0}, Vec2(room.y)).Apply(fill.GetNode());

    auto& bar = place.Add<LevelProgressBar>();
    bar.progressBar = fill.GetNode();
    bar.minWidth = room.y;
    bar.maxWidth = room.x;
    bar.numberLabel = AddLevelStar(place, At(Anchor::Left, {0, 2}, Vec2(StarSize)), Text::Literal("1"));
    AddLevelTooltip(*bar.numberLabel->GetNode().Parent());
    return bar;
}

LevelDialog& BuildLevelDialog(Node& parent, LobbyMeManager& me) {
    auto& dialog = AddNode(parent, "LevelUp").Add<LevelDialog>();
    dialog.lobbyMeManager = me;
    // Unseen, it keeps the pointer off the lobby while the level bar runs.
    Image& shield = AddImage(dialog.GetNode(), "Container", {}, {}, Color::Clear);
    shield.pointerTarget = true;
    Node& container = shield.GetNode();
    container.SetActive(false);
    dialog.container = container;
    dialog.bgCanvasGroup = AddGroup(container, "Background", {}, 0);
    // Opaque in itself, so the group's alpha alone decides how dark the lobby gets.
    AddImage(dialog.bgCanvasGroup->GetNode(), "Night", {}, {}, theme::Dim.WithAlpha(1));

    Node& stage = AddNode(container, "Reward");
    dialog.panel = stage;
    AddRays(stage, At(Anchor::Center, StarLanding, {760, 760}), theme::Gold.WithAlpha(0.4f));
    // The panel's top edge is at -85 + 250 = 165 and the landed star spans 130 to 300, so it
    // overlaps the panel by 35.
    Node& panel = AddPanel(stage, "Panel", theme::DialogPlate, At(Anchor::Center, {0, -85}, {860, 500}));
    PopInWhenShown(panel);
    AddLabel(panel, "Title", Text("Rewards.levelUp"), theme::Title.Sized(72).In(theme::Gold),
             Band(Anchor::Top, -100, 84));
    AddLabel(panel, "Caption", Text("Rewards.levelReward"), theme::Body.In(theme::TextSoft),
             Band(Anchor::Top, -196, 40));
    dialog.moneyLabel =
        MakeLocale(AddChipAmount(panel, "Amount", Chips(), Band(Anchor::Top, -240, 80), theme::Title.Sized(62)));
    dialog.adMoneyLabel = AddClaimButtons(AddNode(panel, "Body", Filling(theme::GapL)), dialog);
    Button& close = AddCloseButton(panel, At(Anchor::TopRight, {-16, -13}, {66, 71}));
    close.onClick.Add(dialog, &LevelDialog::Close);
    dialog.loader = AddPanelLoader(panel, close);

    // Added to the stage after the panel, so the star is drawn in front of it.
    dialog.starAnimator = AddFlyingStar(stage, dialog, me.levelBar->numberLabel->GetNode());
    dialog.errorPanel = AddErrorToast(container, Text("Rewards.videoFailed"));
    return dialog;
}

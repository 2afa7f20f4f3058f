/*
 * Builds the things that lie or stand on the table itself, as sprites, texts and particles in the
 * card world: the print on the cloth, the stock count, the rush clock, the action button and the
 * result of a match. Sorting orders decide what covers what, even between a parent and its child.
 * Only the buttons and a note of the result belong to the HUD. Each builder hands its nodes to a
 * script, and the last function stores those scripts in the table manager and the UI layer.
 */
#include "Game/Scenes/Table/TableProps.h"

#include "Game/Scenes/Table/ShowArt.h"
#include "Game/Scenes/Table/WorldKit.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/GameActionButton.h"
#include "Game/Scripts/Table/UI/GameOver.h"
#include "Game/Scripts/Table/UI/TableTexture.h"
#include "Game/Scripts/Table/UI/TableTop.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Platform/Graphics/Screen.h"

namespace {

using flat::Order::Figure;
using flat::Order::Glow;
using flat::Order::Plate;

constexpr Vec2 ActionButtonSize{236, 104};
/// From the bottom right corner.
constexpr Vec2 ActionButtonOffset{-theme::Margin - ActionButtonSize.x / 2, 336};
// Duller than the hues of the show, for the ribbon of a lost match.
constexpr show::Hue DefeatHue{0x6d7cb8, 0x2a3468};

// The four names of the game share the height 22 and the two ways to end a hand share -42, so at
// most one of each group can be shown without overlap. They are white at 17 percent, which lets
// the cloth show through like a print. All of it starts hidden.
TableTop& BuildTableTop(const CardWorld& world) {
    Node& print = world.AddOnCloth("TableTop", {540, 60});
    const auto add = [&print](std::string name, std::string_view entry, float size, float y) -> Node& {
        const theme::TextLook look = theme::Heading.Sized(size).In(Color::White.WithAlpha(0.17f));
        return flat::AddText(print, std::move(name), Text("Table", entry), look, {0, y}, 420, TableOrder::Print)
            .GetNode();
    };
    auto& top = print.Add<TableTop>();
    top.tableTopParent = print;
    top.gameLogo = add("GameLogo", "logo", 72, 22);
    top.jokerLogo = add("JokerLogo", "jokerLogo", 72, 22);
    top.rushLogo = add("RushLogo", "rushLogo", 72, 22);
    top.jokerNRushLogo = add("JokerRushLogo", "jokerRushLogo", 72, 22);
    top.straightGinLogo = add("StraightGinLogo", "straightLogo", 34, -42);
    top.knockNGinLogo = add("KnockGinLogo", "knockLogo", 34, -42);
    top.Hide();
    return top;
}

// The label hangs from a node on the stock pile, so it goes where the pile goes, and the script
// gets that node to move the count by itself.
void BuildStockCount(const CardWorld& world, UILayer& hud) {
    Node& rider = world.cardLayer->deckPile->GetNode().AddChild("StockTop");
    hud.deckCountLabelTransform = rider;
    hud.deckCountLabel =
        flat::AddText(rider, "StockCount", {}, theme::Strong.Sized(34), {0, -112}, 64, TableOrder::StockCount + 1);
    // The plate is a child of the label but has to lie behind it. That is why the label's order is
    // one higher than the plate's.
    flat::AddSprite(hud.deckCountLabel->GetNode(), "Plate", art::Plate(theme::Glass), {0, 0}, {78, 50},
                    TableOrder::StockCount);
    hud.DeckCountLabelOff();
}

// The particles rise within 15 degrees of straight up and shrink to a fifth of their size. At 110
// a second and a mean life of about 0.5 seconds, some 58 are alive at once. The additive blend
// makes them brighter where they overlap.
ParticleSettings Flames() {
    return {.blend = Blend::Additive,
            .playOnEnable = true,
            .loop = true,
            .rate = 110,
            .shape = ParticleSettings::Shape::Ring,
            .area = {1.2f, 1.2f},
            .direction = {75, 105},
            .speed = {0.6f, 1.4f},
            .lifetime = {0.35f, 0.7f},
            .size = {0.4f, 0.7f},
            .colors = {Color::Hex(0xff5a1e), Color::Hex(0xff3020), Color::Hex(0xffb030)},
            .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

RushTimer& BuildRushClock(const CardWorld& world) {
    constexpr Vec2 Size{180, 180};
    Node& node = world.AddFacing("RushClock", {-400, 60});
    auto& timer = node.Add<RushTimer>();
    timer.shadow =
        flat::AddSprite(node, "Shadow", Sprite::Load("ui/glow"), {4, -12}, Size * 1.35f, Glow, Color::Black).GetNode();
    // The fire has a node of its own, and its particles play when enabled, so the script can light
    // it by activating that node. Its order is just above the shadow's.
    timer.fireEffect = flat::AddNode(node, "Fire");
    timer.fireEffect->Add<ParticleSystem>(Flames(), Glow + 1);
    timer.clock = flat::AddSprite(node, "Clock", Sprite::Load("table/clock"), {0, 0}, Size, Plate).GetNode();
    // The hurry face and the hand are children of the clock, so they follow its shake, while the
    // shadow and the fire stay still.
    timer.hurryClock =
        flat::AddSprite(*timer.clock, "Hurry", Sprite::Load("table/clock-hurry"), {0, 0}, Size, Plate).GetNode();
    timer.arrowPivot =
        flat::AddSprite(*timer.clock, "Hand", Sprite::Load("table/clock-hand"), {0, 0}, Size, Plate).GetNode();
    // Without falloff the shake keeps its full strength for the whole 0.4 seconds.
    timer.clockShakeSettings = {.strength = {0.04f, 0.04f, 0}, .duration = 0.4f, .frequency = 24, .falloff = false};
    return timer;
}

void AddActionFaces(GameActionButton& button, Node& node) {
    button.texturePass = Sprite::Load("table/action-pass");
    button.textureGin = Sprite::Load("table/action-gin");
    button.textureKnock = Sprite::Load("table/action-knock");
    // The cap starts with the face for passing, and the script has all three to swap between.
    button.buttonMeshRenderer = flat::AddSprite(node, "Cap", button.texturePass, {0, 0}, ActionButtonSize, Plate);

    Node& cap = button.buttonMeshRenderer->GetNode();
    const theme::TextLook word = theme::Title.Sized(48);
    button.buttonTransform = cap;
    // The captions are a list in the order pass, gin, knock, which the script's indices have to
    // follow. The knock caption is moved left to make room for the value: it spans -99 to 41, and
    // the value 53 to 99.
    button.captions = {
        flat::AddText(cap, "Pass", Text("Table.pass"), word, {0, 5}, 200, Figure),
        flat::AddText(cap, "Gin", Text("Table.gin"), word.Sized(58), {0, 5}, 200, Figure),
        flat::AddText(cap, "Knock", Text("Table.knock"), theme::Heading.In(theme::Ink), {-29, 5}, 140, Figure),
    };
    button.knockValueText = flat::AddText(cap, "KnockValue", {}, theme::Amount.Sized(38), {76, 5}, 46, Figure);
}

// The screen's size times (0.5, -0.5) is the bottom right corner as seen from the centre, and the
// offset leads from there to the middle of the button. The three heights are positions of the cap:
// raised at 0, pressed 8 canvas units lower and sunk 40 lower, converted to world units.
GameActionButton& BuildActionButton(const CardWorld& world) {
    constexpr float Radius = 34;
    constexpr float Raised = 0;
    constexpr float Pressed = flat::Units(-8);
    constexpr float Sunk = flat::Units(-40);

    Node& node = world.AddFacing("ActionButton", Screen::Size() * Vec2(0.5f, -0.5f) + ActionButtonOffset);
    auto& button = node.Add<GameActionButton>();
    // The collider is on the outer node and not on the cap, so the area that takes the pointer
    // stays in place while the cap moves. Its size is converted because colliders are measured in
    // world units.
    button.boxCollider =
        node.Add<BoxCollider>(Vec3(ActionButtonSize / CanvasUnitsPerWorldUnit, 0), TableLayer::ActionButton);
    // Has to name the same layer as the collider, or the button's own test would miss it.
    button.gameActionButtonLayerMask = MaskOf(TableLayer::ActionButton);
    button.shadowSpriteRenderer = flat::AddSprite(node, "Shadow", art::SoftShadow(Radius), {0, -10},
                                                  ActionButtonSize + art::ShadowReach, Glow, Color::Black);
    button.frameSpriteRenderer =
        flat::AddSprite(node, "Frame", art::RoundedOutline(Radius + 8, 4), {0, 0}, ActionButtonSize + 18.0f, Glow);
    AddActionFaces(button, node);
    button.effectSpriteRenderer =
        flat::AddSprite(node, "Effect", art::RoundedOutline(Radius, 6), {0, 0}, ActionButtonSize, Figure);

    // Each tween starts at a height where another one ends, so the cap doesn't jump: a press goes
    // from 0 to -8, and from there it either returns to 0 or, on a click, sinks to -40, where the
    // next rise begins.
    button.buttonMoveUpTweenSettings = {Sunk, Raised, {0.24f, Ease::OutBack}};
    button.buttonMoveDownTweenSettings = {Raised, Sunk, {0.14f, Ease::InQuad}};
    button.buttonOnMouseDownTweenSettings = {Raised, Pressed, {0.06f}};
    button.buttonOnMouseUpTweenSettings = {Pressed, Raised, {0.1f}};
    button.buttonOnMouseClickTweenSettings = {Pressed, Sunk, {0.2f, Ease::InQuad}};
    // The outline grows by half while it fades from 0.9 to nothing. Both take 0.35 seconds, so it
    // is gone when it reaches its full size.
    button.buttonEffectScaleTweenSettings = {1, 1.5f, {0.35f}};
    button.buttonEffectFadeTweenSettings = {0.9f, 0, {0.35f}};
    return button;
}

ParticleSettings Confetti() {
    return {.sprite = Sprite::Load("ui/suit-diamond"),
            .playOnEnable = true,
            .duration = 3,
            .rate = 60,
            .shape = ParticleSettings::Shape::Box,
            .area = {17, 0},
            .direction = {250, 290},
            .speed = {1.5f, 3},
            .gravity = {0, -0.8f, 0},
            .lifetime = {2.5f, 3.5f},
            .size = {0.16f, 0.3f},
            .rotation = {0, 360},
            .spin = {-260, 260},
            .colors = {theme::Gold, theme::Red, theme::Blue, Color::White}};
}

Node& AddCelebration(Node& panel) {
    Node& party = flat::AddNode(panel, "Celebration");
    flat::AddSprite(party, "Rays", Sprite::Load("ui/rays"), {0, 70}, {760, 760}, Glow - 1, theme::Gold.WithAlpha(0.4f));
    flat::AddSprite(party, "Trophy", Sprite::Load("ui/trophy"), {0, 78}, {170, 170}, Plate);
    // The source is a gap above the top edge of the screen, so the pieces are already falling when
    // they come into view.
    flat::AddNode(party, "Confetti", {0, Screen::Size().y / 2 + theme::GapM})
        .Add<ParticleSystem>(Confetti(), flat::Order::Badge);
    return party;
}

// The script sits on a node of its own beside the panel, so that switching the panel off leaves
// the script active.
GameOver& BuildResult(const CardWorld& world, Node& hud) {
    constexpr Vec2 ButtonSize{290, 96};
    auto& result = world.view->AddChild("GameOver").Add<GameOver>();
    Node& panel = world.AddFacing("Result", {0, 0});
    result.gameOverUIParent = panel;
    // Twice the size of the screen, so that its edges stay out of sight.
    flat::AddSprite(panel, "Shade", art::Rounded(2), {0, 0}, Screen::Size() * 2.0f, Glow - 2,
                    theme::Night.WithAlpha(0.62f));
    result.celebration = AddCelebration(panel);
    // Both ribbons are drawn in advance, and the script only swaps the sprite. The winning one is
    // set first below, to match the text's argument of true.
    result.youWinSprite = show::Ribbon(show::GinHue);
    result.youLostSprite = show::Ribbon(DefeatHue);
    // Over the seats, which move to their places beside it while it grows.
    constexpr int RibbonOrder = flat::Order::Badge + 1;
    result.resultSprite = flat::AddSprite(panel, "Ribbon", result.youWinSprite, {0, 254}, {720, 184}, RibbonOrder);
    Node& ribbon = result.resultSprite->GetNode();
    result.resultLabel = flat::AddText(ribbon, "Verdict", Text("Table.result").With(true), theme::Title.Sized(92),
                                       {0, 12}, 540, RibbonOrder + 1);
    ui::PopInWhenShown(ribbon);

    // The row is 700 wide and holds two buttons of 290 with a gap. All four together would need at
    // least 1160, so some of them have to be inactive.
    Node& buttons =
        ui::AddRow(hud, "ResultButtons", ui::At(Anchor::Center, {0, -240}, {700, ButtonSize.y}), theme::GapL);
    result.gameOverButtons = buttons;
    ui::AddButton(buttons, "LeaveButton", Text("Table.leave"), ui::Tone::Blue, ui::Sized(ButtonSize))
        .onClick.Add(result, &GameOver::Leave);
    Button& rematch = ui::AddButton(buttons, "RematchButton", "replay", Text("Table.rematch"), ui::Tone::Green,
                                    ui::Sized(ButtonSize));
    rematch.onClick.Add(result, &GameOver::ReMatch);
    result.rematchButton = rematch.GetNode();
    Button& newTable = ui::AddButton(buttons, "NewTableButton", "add_circle_outline", Text("Table.newTable"),
                                     ui::Tone::Green, ui::Sized(ButtonSize));
    newTable.onClick.Add(result, &GameOver::NewTable);
    result.newTableButton = newTable.GetNode();
    // Calls the same method as the rematch button; only the name, the icon and the caption differ.
    Button& newMatch = ui::AddButton(buttons, "NewMatchButton", "play_arrow", Text("Table.newMatch"), ui::Tone::Green,
                                     ui::Sized(ButtonSize));
    newMatch.onClick.Add(result, &GameOver::ReMatch);
    result.newMatchButton = newMatch.GetNode();
    result.opponentLeftNote = ui::AddLabel(hud, "OpponentLeftNote", Text("Table.opponentLeftNote"),
                                           theme::Strong.Sized(30).Shadowed(), ui::Band(Anchor::Center, -52, 44))
                                  .GetNode();
    // Comes last, when the buttons and the note are all in place, and sets the state for an
    // opponent who is still there.
    result.ShowRival(GameOver::Rival::Stayed);
    return result;
}

} // namespace

// Needs the cloth and the card layer with its stock pile to be built, and the manager, the UI
// layer and the HUD to be in the layout. The cloth's script is added to the existing cloth node
// and gets the textures for the lobbies.
void BuildTableProps(const TableLayout& layout) {
    const CardWorld& world = layout.world;
    auto& cloth = world.cloth->GetNode().Add<TableTexture>();
    cloth.table = world.cloth;
    cloth.lobbyTextures = ClothTextures();
    layout.manager->tableTexture = cloth;
    layout.manager->rushTimer = BuildRushClock(world);

    layout.ui->tableTop = BuildTableTop(world);
    layout.ui->gameActionButton = BuildActionButton(world);
    layout.ui->gameOver = BuildResult(world, *layout.hud);
    BuildStockCount(world, *layout.ui);
}

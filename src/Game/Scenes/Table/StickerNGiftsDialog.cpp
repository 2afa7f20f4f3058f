/*
 * Builds the dialog for stickers and gifts with its two tabs, and wires its parts to the
 * StickerNGifts script. Both panels fill the same area under the tab strip. No cell is made here:
 * the script is given the two cell builders as functions, beside the containers for the cells and
 * the pictures to put in them. The chat button has to be in the layout beforehand, since it opens
 * the dialog and places the amount that a gift cost.
 */
#include "Game/Scenes/Table/StickerNGiftsDialog.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Table/GiftFigures.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"

namespace {

using namespace ui;

constexpr Vec2 DialogSize{1000, 700};
constexpr float TabsHeight = 72;
constexpr Vec2 StickerCell{128, 128};
constexpr Vec2 GiftCell{206, 196};
constexpr float SpentRise = 56;

// The number in the name is the count of children before this one, so an empty grid starts with
// Sticker0. The picture has no sprite yet and takes 98 of the cell's 128 units each way.
StickerItem& BuildStickerCell(Node& content) {
    Node& cell = AddPlate(content, "Sticker" + std::to_string(content.ChildCount()), theme::Tile, Sized(StickerCell));
    auto& item = cell.Add<StickerItem>();
    item.button = MakePressable(cell, 0.9f);
    item.stickerImage = AddImage(cell, "Picture", {}, Sized(StickerCell - Vec2(30)));
    item.stickerImage->preserveAspect = true;
    return item;
}

GiftItem& BuildGiftCell(Node& content) {
    Node& cell = AddPlate(content, "Gift" + std::to_string(content.ChildCount()), theme::Tile, Sized(GiftCell));
    auto& item = cell.Add<GiftItem>();
    item.button = MakePressable(cell, 0.93f);
    AddImage(cell, "Glow", Sprite::Load("ui/glow"), At(Anchor::Top, {0, -6}, {170, 150}), theme::Gold.WithAlpha(0.25f));
    item.giftImage = AddImage(cell, "Picture", {}, At(Anchor::Top, {0, -14}, {110, 110}));
    item.giftImage->preserveAspect = true;
    // The picture ends 14 + 110 = 124 units below the top of the cell and this band starts at 196
    // - 10 - 50 = 136, so 12 units stay between them.
    Node& price = AddPlate(cell, "Price", theme::Well, Band(Anchor::Bottom, 10, 50, 12));
    item.moneyLabel = MakeLocale(AddChipAmount(price, "Amount", Chips(), {}));
    return item;
}

Node& AddStickerPanel(Node& body, StickerNGifts& dialog) {
    Node& panel = AddNode(body, "StickerPanel", Filling({0, TabsHeight + theme::GapM, 0, 0}));
    dialog.stickerContainer = AddGridList(panel, "Stickers", {}, StickerCell, Vec2(theme::GapM)).content;
    dialog.stickerItem = BuildStickerCell;
    return panel;
}

Node& AddGiftPanel(Node& body, StickerNGifts& dialog) {
    Node& panel = AddNode(body, "GiftPanel", Filling({0, TabsHeight + theme::GapM, 0, 0}));
    AddLabel(panel, "Hint", Text("Emotes.giftHint"), theme::Note, Band(Anchor::Bottom, 0, 34));
    // The list stops 44 units above the bottom, which leaves room for the hint of 34.
    dialog.giftContainer = AddGridList(panel, "Gifts", Filling({0, 0, 0, 44}), GiftCell, Vec2(theme::GapM)).content;
    dialog.giftItem = BuildGiftCell;
    dialog.noGifts = AddEmptyState(panel, "redeem", Text("Emotes.noGifts"));
    dialog.loader = AddLoader(panel);
    return panel;
}

void AddTabStrip(Node& body, StickerNGifts& dialog) {
    dialog.tabToggles =
        AddTabs(body, {{"StickersTab", Text("Emotes.stickersTab")}, {"GiftsTab", Text("Emotes.giftsTab")}},
                Band(Anchor::Top, 0, TabsHeight));
    OnTabChosen(dialog, dialog.tabToggles, [&dialog](int tab) { dialog.ToggleTab(tab); });
    // GiftTab is an index into the toggles in the order they are listed above, so the two have to
    // change together.
    dialog.giftTabButton = dialog.tabToggles[StickerNGifts::GiftTab]->GetNode();
}

/// The chips that a gift cost, rising from the button that opens the dialog.
void AddMoneyFeedback(Node& hud, const Node& chatButton, StickerNGifts& dialog) {
    // The chat button's position can be reused here because that button hangs from the same corner
    // of the same parent.
    Node& panel =
        AddNode(hud, "GiftSpent", At(Anchor::TopLeft, chatButton.AnchoredPosition() + Vec2(100, -24), {210, 60}));
    Label& amount = AddLabel(panel, "Amount", Text("Emotes.spent").With(int64_t{0}),
                             theme::Amount.Sized(36).Left().Shadowed(Color::Hex(0, 0.7f)));
    StickerNGifts::GiftMoneyFeedBack& feedback = dialog.giftMoneyFeedback;
    feedback.moneyLabel = MakeLocale(amount);
    feedback.panel = panel;
    // The tween runs between absolute heights, so its start is read from the placed panel: 24
    // below the chat button's position. The rise of 56 then ends 32 above it.
    const float start = panel.AnchoredPosition().y;
    feedback.tweenSettings = {start, start + SpentRise, {1.4f, Ease::InSine}};
    panel.SetActive(false);
}

} // namespace

StickerNGifts& BuildStickerNGiftsDialog(const TableLayout& layout) {
    const DialogFrame frame = AddDialog(*layout.dialogs, "StickerNGifts", Text("Emotes.title"), DialogSize);
    PopInWhenShown(frame.panel);
    auto& dialog = frame.Add<StickerNGifts>();
    dialog.tableManager = layout.manager;
    frame.dimmer.GetNode().Add<Button>().onClick.Add(dialog, &StickerNGifts::Close);
    AddTabStrip(frame.body, dialog);
    dialog.stickerPanel = AddStickerPanel(frame.body, dialog);
    dialog.giftPanel = AddGiftPanel(frame.body, dialog);
    dialog.stickerSprites = StickerPictures();
    dialog.giftSprites = GiftPictures();
    AddMoneyFeedback(*layout.hud, layout.chatButton->GetNode(), dialog);
    layout.chatButton->onClick.Add(dialog, &DialogBase::Open);
    return dialog;
}

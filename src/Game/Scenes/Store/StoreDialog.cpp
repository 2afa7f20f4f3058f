/*
 * Builds the store dialog with its product grid, loader, load error and toasts. `BuildStoreDialog`
 * gives `BuildStoreItem` to the manager as the way to make a cell, so no product exists when it
 * returns. Each cell carries every possible picture and empty price text, and `StoreItem` gets
 * references to fill them in.
 */
#include "Game/Scenes/Store/StoreDialog.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scripts/Store/StoreItem.h"
#include "Game/Scripts/Store/StoreManager.h"

using namespace ui;

namespace {

constexpr int PictureCount = 6;
constexpr Vec2 CellSize{464, 236};

StoreItem& BuildStoreItem(Node& content) {
    // The name takes the child count before this cell is added, so in an empty grid the first is
    // `Product0`.
    Node& cell = AddPlate(content, "Product" + std::to_string(content.ChildCount()), theme::Tile, Sized(CellSize));
    auto& item = cell.Add<StoreItem>();

    Node& showcase = AddImage(cell, "Showcase", Sprite::Load("ui/glow"), At(Anchor::Left, {0, 0}, {236, 236}),
                              theme::Gold.WithAlpha(0.3f))
                         .GetNode();
    for (int i = 1; i <= PictureCount; ++i) {
        const std::string number = std::to_string(i);
        Node& picture = AddPicture(showcase, "Pile" + number, "ui/chip-pile-" + number, Sized({210, 175})).GetNode();
        // All six pictures share one place and start hidden. `icons[0]` is pile 1, so the index is
        // one less than the sprite's number.
        picture.SetActive(false);
        item.icons.emplace_back(picture);
    }

    Node& terms = AddNode(cell, "Terms", Filling({232, theme::GapM, theme::GapM, theme::GapM}));
    Node& usual = AddNode(terms, "Usual", Band(Anchor::Top, -4, 36));
    item.fakeChipAmount = MakeLocale(AddCrossedOut(usual, "UsualChips", Chips(), theme::Caption.Sized(28)));
    item.chipAmount =
        MakeLocale(AddLabel(terms, "Chips", Chips(), theme::Amount.Sized(48).Shadowed(), Band(Anchor::Top, -42, 60)));
    Button& buy = AddButton(terms, "BuyButton", {}, Tone::Green, Band(Anchor::Bottom, 0, 80));
    buy.onClick.Add(item, &StoreItem::BuyProduct);
    // The button is made without a caption, and its label is kept as the place for the price.
    item.price = LabelOf(buy);
    return item;
}

} // namespace

StoreManager& BuildStoreDialog(Node& parent) {
    const DialogFrame frame = AddDialogUnderBalance(parent, "Store", Text("Store.title"), {1500, 638});
    auto& store = frame.Add<StoreManager>();
    store.storeItem = BuildStoreItem;
    store.storeContentTransform = AddGridList(frame.body, "Products", {}, CellSize, Vec2(theme::GapM)).content;
    store.storeLoadError = AddEmptyState(frame.body, "cloud_off", Text("Store.loadFailed"));
    store.loader = AddPanelLoader(frame.panel, frame.closeButton);
    // The lower row of packs reaches the foot of a wide screen.
    store.errorPanel = AddErrorToast(frame.panel, Text("Store.purchaseFailed"), TitleToastSpot);
    store.noticePanel = AddNoticeToast(frame.panel, TitleToastSpot);
    return store;
}

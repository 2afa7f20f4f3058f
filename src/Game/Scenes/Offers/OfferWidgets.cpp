/*
 * Builds the lobby's offer dialog and the carousel that leads to it. Neither is filled here: the
 * dialog keeps BuildOffer, and the carousel keeps BuildCarouselItem and BuildPageDot, as functions
 * that make one offer, one page or one dot when called. In an offer, the slot number ties texts,
 * price and buy button together: labels go into that entry of the bundle's objects, and the press
 * buys the same number. The dialog has to be built before the carousel, which holds a reference to
 * it.
 */
#include "Game/Scenes/Offers/OfferWidgets.h"

#include "Corvane/OfferArtwork.h"
#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundle.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarousel.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarouselItem.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Platform/UI/PointerTarget.h"

using namespace ui;

namespace {

using Element = OfferArtwork::Element;

// The pages end this far above the bottom and the dots' row takes the same height, so changing it
// moves both together.
constexpr float DotsHeight = 34;
constexpr float DotSize = 14;
/// Half the gap between two dots, so that each is reached up to its neighbour's reach.
constexpr float DotReach = DotSize / 2;

// Buy buttons carry their slot, so slot 2 becomes "BuyButton2". Elements without an action share
// one name and can't be told apart by it.
std::string NameOf(const Element& element) {
    switch (element.action) {
    case OfferArtwork::Action::Buy:
        return "BuyButton" + std::to_string(element.slot);
    case OfferArtwork::Action::Close:
        return "CloseButton";
    case OfferArtwork::Action::None:
        break;
    }
    return "Element";
}

// The look stays centred unless the artwork asks for a side. The text is passed as a literal, not
// as a key like the store's own texts.
Label& AddElementLabel(Node& node, const Element& element) {
    theme::TextLook look = theme::Strong.Sized(element.textSize).In(element.color).Shadowed();
    if (element.align != OfferArtwork::Align::Center) {
        look = element.align == OfferArtwork::Align::Left ? look.Left() : look.Right();
    }
    const Text text = Text::Literal(element.text);
    return element.strike ? AddCrossedOut(node, "Label", text, look) : AddLabel(node, "Label", text, look);
}

// Stores the label where the bundle will look for it. If two elements name the same slot and
// field, the later one replaces the earlier.
void BindField(OfferGameObjects& slot, OfferArtwork::Field field, Label& label) {
    switch (field) {
    case OfferArtwork::Field::Chip:
        slot.chip = MakeLocale(label);
        break;
    case OfferArtwork::Field::FakeChip:
        slot.fakeChip = MakeLocale(label);
        break;
    case OfferArtwork::Field::Description:
        slot.description = MakeLocale(label);
        break;
    case OfferArtwork::Field::Price:
        slot.price = label;
        break;
    case OfferArtwork::Field::None:
        break;
    }
}

void AddElement(LobbyOfferBundle& bundle, const Element& element, bool onlyOffer) {
    // The artwork measures y downwards from its top edge, while spots measure it upwards. An
    // element whose rect starts at (40, 30) is therefore placed at (40, -30) from the top left
    // corner.
    const Spot spot = At(Anchor::TopLeft, {element.rect.min.x, -element.rect.min.y}, element.rect.Size());
    Node& node = AddNode(bundle.GetNode(), NameOf(element), spot);
    if (element.picture) {
        node.Add<Image>(element.picture);
    }
    if (element.HasLabel()) {
        Label& label = AddElementLabel(node, element);
        // A label whose slot is at or past the slot count is still drawn, but stays out of the
        // bundle. With two slots, only slots 0 and 1 are bound.
        if (element.slot < std::ssize(bundle.objects)) {
            BindField(bundle.objects[static_cast<size_t>(element.slot)], element.field, label);
        }
    }
    if (element.action == OfferArtwork::Action::Buy) {
        Button& buy = MakePressable(node);
        // The slot is copied into the handler, so a later press doesn't depend on the artwork
        // still being there.
        buy.onClick.Add(bundle, [&bundle, slot = element.slot] { bundle.Buy(slot); });
        // With two or more slots no button becomes the default, so no purchase is preferred over
        // another.
        if (onlyOffer) {
            AsDefault(buy);
        }
    } else if (element.action == OfferArtwork::Action::Close) {
        AsCancel(MakePressable(node)).onClick.Add(bundle, &LobbyOfferBundle::Close);
    }
}

LobbyOfferBundle& BuildOffer(Node& parent, const OfferArtwork& artwork) {
    Node& panel = AddNode(parent, "Offer", Sized(artwork.size));
    PopInWhenShown(panel);
    auto& bundle = panel.Add<LobbyOfferBundle>();
    bundle.carouselSprite = artwork.carouselSprite;
    bundle.iconSprite = artwork.iconSprite;
    // Must come before the loop, because AddElement checks slots against this size and leaves
    // labels unbound when the list is too short.
    bundle.objects.resize(static_cast<size_t>(artwork.slotCount));
    for (const Element& element : artwork.elements) {
        AddElement(bundle, element, artwork.slotCount == 1);
    }
    return bundle;
}

// The number in the name is the count of children before this page is added, so the first page in
// an empty content is "Offer0".
LobbyOfferCarouselItem& BuildCarouselItem(Node& content) {
    Node& page = AddGroup(content, "Offer" + std::to_string(content.ChildCount())).GetNode();
    auto& item = page.Add<LobbyOfferCarouselItem>();
    item.image = AddImage(page, std::string(OfferScroll::HolderName), {});
    item.image->preserveAspect = true;
    MakePressable(item.image->GetNode(), 0.97f).onClick.Add(item, &LobbyOfferCarouselItem::ShowOffer);
    return item;
}

Image& BuildPageDot(Node& row) {
    Image& dot = AddImage(row, "Dot", art::Disc(), Sized(Vec2(DotSize)));
    // Small to look at, but reached from around it.
    dot.GetNode().Add<PointerTarget>().reach = DotReach;
    return dot;
}

Node& AddGetChipsPage(Node& parent) {
    Node& page = AddPlate(parent, "GetChipsButton", theme::DialogPlate.Rounded(24));
    AddRays(page, At(Anchor::Center, {0, 26}, {220, 220}), theme::Gold.WithAlpha(0.45f));
    AddPicture(page, "Picture", "ui/chip-pile-5", At(Anchor::Center, {0, 30}, {216, 180}));
    AddLabel(page, "Label", Text("Store.getChips"), theme::Amount.Sized(40).Shadowed(), Band(Anchor::Bottom, 18, 50));
    MakePressable(page, 0.97f).onClick.Add(page, [] { StoreManager::Show("lobby"); });
    return page;
}

} // namespace

// The manager sits on the outer node and only the container is switched off, so hiding the dialog
// doesn't switch off its own manager.
LobbyOfferManager& BuildOfferDialog(Node& parent) {
    auto& dialog = AddNode(parent, "Offers").Add<LobbyOfferManager>();
    Node& container = AddNode(dialog.GetNode(), "Container");
    container.SetActive(false);
    AddDimmer(container);
    dialog.container = container;
    // Added after the dimmer and before the loader and toasts, so that what is put in it is drawn
    // between them.
    dialog.stage = AddNode(container, "Stage");
    dialog.offerTemplate = BuildOffer;
    dialog.loadingOverlay = AddLoader(container, true);
    dialog.errorPanel = AddErrorToast(container, Text("Store.purchaseFailed"));
    dialog.noticePanel = AddNoticeToast(container);
    return dialog;
}

LobbyOfferCarousel& BuildOfferCarousel(Node& place, LobbyOfferManager& dialog) {
    Node& node = AddNode(place, "OfferCarousel");
    auto& carousel = node.Add<LobbyOfferCarousel>();
    carousel.lobbyOfferManager = dialog;
    carousel.offerItem = BuildCarouselItem;
    carousel.offerPageItem = BuildPageDot;
    carousel.selectedPageColor = Color::White;
    carousel.unselectedPageColor = Color::White.WithAlpha(0.3f);
    // A child of the carousel itself and not of the scrolled content, so it doesn't move along
    // with the offers.
    carousel.getCoins = AddGetChipsPage(node);

    Node& pages = AddNode(node, "Pages", Filling({0, 0, 0, DotsHeight}));
    carousel.scrollRect = ScrollView::AddTo(pages, ScrollView::Axis::Horizontal);
    carousel.offerContentTransform = carousel.scrollRect->content;
    carousel.offerPageContentTransform = AddRow(node, "Dots", Band(Anchor::Bottom, 0, DotsHeight), DotSize);

    auto& pager = pages.Add<OfferScroll>();
    // Starts disabled while the content has no pages yet.
    pager.SetEnabled(false);
    pager.automaticLayoutSpacing = 0.06f;
    // Both handlers drop the indexes they are given, so SetPageSelection works out the page by
    // itself, once as a panel is being selected and again when it is centred.
    pager.onPanelSelecting.Add(carousel, [&carousel](int) { carousel.SetPageSelection(); });
    pager.onPanelCentered.Add(carousel, [&carousel](int, int) { carousel.SetPageSelection(); });
    carousel.scrollSnapRect = pager;
    return carousel;
}

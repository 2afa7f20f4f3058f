/*
 * Builds the vertical bar of three tabs that the social dialogs share. `SocialBarOf` looks for an
 * existing bar under the dialogs node and builds one only if there is none, so every dialog gets
 * the same instance. Positions, icons and labels are stored in `SocialManager` by tab index, and a
 * press calls its `ChangeTab` with that index.
 */
#include "Game/Scenes/Social/SocialBar.h"

#include "Game/Scenes/Social/SocialPage.h"

namespace {

struct BarTab {
    const char* name;
    const char* icon;
    const char* caption;
};

// Entries are picked by tab number, so their order must match the tab constants of
// `SocialManager`.
constexpr BarTab Tabs[SocialManager::TabCount] = {
    {"SocialFriendsTab", "people", "Friends.title"},
    {"SocialReferralTab", "card_giftcard", "Friends.referralTab"},
    {"SocialLeadersTab", "emoji_events", "Friends.leadersTab"},
};

constexpr Vec2 TabSize{276, 176};
constexpr float TabPitch = TabSize.y + theme::GapS;
constexpr float Inset = 14;

void AddTab(Node& parent, SocialManager& bar, int tab) {
    const auto index = static_cast<size_t>(tab);
    const size_t look = tab == SocialManager::FriendsTab ? 0 : 1;
    // Tab 0 is one pitch above the centre, tab 1 at the centre and tab 2 one pitch below.
    const float y = bar.tabPositions[index] = static_cast<float>(1 - tab) * TabPitch;
    Node& node = ui::AddNode(parent, Tabs[tab].name, ui::At(Anchor::Center, {0, y}, TabSize));
    bar.iconImages[index] =
        ui::AddIcon(node, Tabs[tab].icon, ui::At(Anchor::Center, {0, 26}, {80, 80}), bar.iconColors[look]);
    bar.labels[index] = ui::AddLabel(node, "Label", Text(Tabs[tab].caption), theme::Strong.In(bar.labelColors[look]),
                                     ui::Band(Anchor::Center, -44, 44, theme::GapS));
    // A change of tab makes its own click.
    node.Add<Button>().onClick.Add(bar, [&bar, tab] { bar.ChangeTab(tab); });
}

SocialManager& BuildSocialBar(Node& dialogs) {
    Node& root = ui::AddNode(dialogs, "SocialBar");
    auto& bar = root.Add<SocialManager>();
    // Set both colour pairs before the tabs are added, because `AddTab` reads them. The first
    // colour is for the selected tab.
    bar.iconColors = {theme::Ink, theme::Gold};
    bar.labelColors = {theme::Ink, theme::TextMain};
    bar.container = ui::AddNode(root, "Container");
    bar.container->SetActive(false);
    ui::AddDimmer(*bar.container);

    const Vec2 size(TabSize.x + 2 * Inset, TabSize.y + 2 * TabPitch + 2 * Inset);
    bar.tabsRectTransform = ui::AddNode(*bar.container, "Slide",
                                        ui::Pinned(Anchor::Left, {SocialManager::HiddenX, 0}, {SocialBarWidth, 0}));
    Node& panel =
        ui::AddPanel(*bar.tabsRectTransform, "Tabs", theme::DialogPlate, ui::At(Anchor::Right, {-12, 0}, size));
    // Added before the tabs so that it lies behind their icons, and placed on the first tab,
    // matching the colours chosen in `AddTab`.
    bar.tabSelector =
        ui::AddPlate(panel, "Selector", theme::GoldTile.Rounded(24), ui::At(Anchor::Center, {0, TabPitch}, TabSize));
    for (int tab = 0; tab < SocialManager::TabCount; ++tab) {
        AddTab(panel, bar, tab);
    }
    return bar;
}

} // namespace

SocialManager& SocialBarOf(const LobbyLayout& layout) {
    auto* bar = layout.dialogs->GetInChildren<SocialManager>();
    return bar ? *bar : BuildSocialBar(*layout.dialogs);
}

/*
 * Builds the player's panel at the top of the hud: avatar, nickname and a place for the level bar
 * on the left, the balance and store button in the middle. BuildPlayerPanel creates the
 * LobbyMeManager first and shares it with the manager and the idle state; the two helpers then
 * fill in its fields and record in the layout what other builders need.
 */
#include "Game/Scenes/Lobby/LobbyScreen.h"
#include "Game/Scenes/Shared/CoinEffects.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Lobby/States/IdleState.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

void BuildLevelPanel(Node& parent, LobbyLayout& lobby) {
    constexpr float AvatarSize = 112;
    // The avatar's 112 and a gap of 16.
    constexpr float TextLeft = 128;
    LobbyMeManager& me = *lobby.me;
    Node& panel = ui::AddNode(parent, "LevelPanel", ui::At(Anchor::TopLeft, {theme::Margin, -12}, {500, AvatarSize}));
    me.levelPanel = panel;

    Node& button = ui::AddNode(panel, "ProfileButton");
    lobby.profileButton = ui::MakePressable(button, 0.98f);
    ui::AddPlate(button, "Plate", theme::Glass.Rounded(48), ui::Filling({8, 8, 0, 8}));
    me.avatar = ui::AddAvatar(button, "Avatar", ui::At(Anchor::Left, {0, 0}, Vec2(AvatarSize)), false);
    lobby.profileButton->onClick.Add(me.avatar, &Avatar::ButtonClick);
    me.nickLabel = ui::AddLabel(button, "Nick", {}, theme::Strong.Left().Ellipsized(),
                                ui::At(Anchor::TopLeft, {TextLeft, -16}, {330, 38}));
    lobby.levelBarPlace = ui::AddNode(button, "LevelBarPlace", ui::At(Anchor::BottomLeft, {TextLeft, 14}, {340, 44}));
}

void BuildMoneyPanel(Node& parent, LobbyLayout& lobby) {
    LobbyMeManager& me = *lobby.me;
    Node& panel =
        ui::AddPlate(parent, "MoneyPanel", theme::Glass.Rounded(40), ui::At(Anchor::Top, {0, -28}, {420, 80}));
    me.moneyPanel = panel;
    lobby.moneyIcon = ui::AddPicture(panel, "Chip", "ui/chip", ui::At(Anchor::Left, {12, 0}, {58, 58})).GetNode();
    // The insets keep the number clear of its neighbours: on the left the chip ends at 12 + 58 =
    // 70, and on the right the button takes 16 + 64 = 80.
    me.moneyLabel = ui::AddLabel(panel, "Money", ui::Chips(), theme::Heading.Sized(42), ui::Filling({80, 0, 88, 0}))
                        .GetNode()
                        .Add<Locale>();
    lobby.storeButton =
        ui::AddIconButton(panel, "StoreButton", "add", ui::Tone::Green, ui::At(Anchor::Right, {-16, 0}, {64, 62}));

    // Dereferences the label and the icon, so both must be set above this line.
    const MoneyCounter counter{*me.moneyLabel, *lobby.moneyIcon, panel};
    // Both coin effects go under the hud's parent, beside the hud and not inside it.
    me.purchaseCoinAnimation = BuildPurchaseCoinAnimation(*lobby.hud->Parent(), counter);
    me.missionCoinAnimation = BuildMissionCoinAnimation(*lobby.hud->Parent(), counter);
}

} // namespace

void BuildPlayerPanel(LobbyLayout& lobby) {
    Node& node = ui::AddNode(*lobby.hud, "PlayerPanel");
    // Must come before the two calls below, which dereference `lobby.me` at once.
    lobby.me = node.Add<LobbyMeManager>();
    lobby.manager->lobbyMeManager = lobby.me;
    lobby.idleState->lobbyMeManager = lobby.me;
    BuildLevelPanel(node, lobby);
    BuildMoneyPanel(node, lobby);
}

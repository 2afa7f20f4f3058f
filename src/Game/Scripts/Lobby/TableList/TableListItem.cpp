/*
 * Shows one table as a card in one of three looks: a loader when there is no data, a notice when
 * nobody is seated, or the full stakes, rules and players. Refresh picks the look and keeps a copy
 * of the table with the id of the lobby it came from. Join relies on that pair to refuse an
 * outdated card, check the player's money and send the request through the lobby's exit state.
 */
#include "Game/Scripts/Lobby/TableList/TableListItem.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float RuleOn = 1;
constexpr float RuleOff = 0.1f;

// A seat can hold a player record with id 0, which counts as free just like an absent one.
bool IsSeated(const std::optional<Player>& seat) {
    return seat && seat->Id != 0;
}

} // namespace

void TableListItem::Refresh(const Lobbies::Table* table) {
    // A copy, because the caller's list may be rebuilt while the card is still on show and can be
    // pressed.
    _table = table ? std::optional(*table) : std::nullopt;
    // The lobby of the held list, not the one on show; the two differ while the player is paging,
    // and Join compares them.
    _lobbyId = Lobbies::TableListLobbyId;
    ShowCloth();
    if (!table) {
        tablePropsContainer->SetActive(false);
        HideSeats();
        loader->SetActive(true);
        notAvailable->SetActive(false);
        return;
    }
    loader->SetActive(false);
    if (IsSeated(table->Seat0) || IsSeated(table->Seat1)) {
        ShowTable(*table);
    } else {
        tablePropsContainer->SetActive(false);
        HideSeats();
        notAvailable->SetActive(true);
    }
}

void TableListItem::ShowCloth() {
    const int lobby = TypeExtensions::ToInt(Lobbies::CurrentLobbyId);
    // A lobby without a texture of its own leaves the previous cloth in place.
    if (lobby < 0 || lobby >= std::ssize(tableTextures)) {
        return;
    }
    for (const auto& image : tableTextureImages) {
        image->sprite = tableTextures[static_cast<size_t>(lobby)];
    }
}

// Needs at least one seated player, which Refresh has checked; the second seat below dereferences
// Seat0 on the strength of that.
void TableListItem::ShowTable(const Lobbies::Table& table) {
    notAvailable->SetActive(false);
    tablePropsContainer->SetActive(true);
    // A lone player always sits on the right, facing the free seat.
    const bool both = IsSeated(table.Seat0) && IsSeated(table.Seat1);
    // With both seated, the places match the seats. With only Seat0 or only Seat1 taken, place 0
    // gets null and place 1 gets that player.
    SeatRefresh(0, both ? &*table.Seat0 : nullptr);
    SeatRefresh(1, IsSeated(table.Seat1) ? &*table.Seat1 : &*table.Seat0);

    jokerIcon->SetAlpha(table.Joker() ? RuleOn : RuleOff);
    rushIcon->SetAlpha(table.Rush() ? RuleOn : RuleOff);
    straightGin->Set(table.StraightGin());
    betLabel->Set(table.Bet);
    scoreLabel->Set(table.Score);
    jackpotLabel->Set(table.Jackpot);
    tableId->Set(table.Id);
}

void TableListItem::HideSeats() {
    for (const auto& seat : seats) {
        seat->SetActive(false);
    }
}

void TableListItem::SeatRefresh(int index, const Player* player) {
    if (index < 0 || index >= SeatCount) {
        return;
    }
    const auto seat = static_cast<size_t>(index);
    // The seat itself is switched on even without a player, because HideSeats may have switched it
    // off and the free-seat panel lies in the same place.
    seats[seat]->SetActive(true);
    playerPanels[seat]->SetActive(player != nullptr);
    noPlayerPanels[seat]->SetActive(player == nullptr);
    if (!player) {
        return;
    }
    seatAvatars[seat]->SetId(player->AvatarId);
    seatAvatars[seat]->SetPlayerId(player->Id);
    seatNicks[seat]->SetString(player->Nick);
    seatMoney[seat]->Set(player->Money);
    seatLevels[seat]->Set(player->Level);
}

void TableListItem::Join() {
    // After a change of lobby, a card can still show a table of the previous one until it is
    // refreshed.
    if (!_table || _lobbyId != Lobbies::CurrentLobbyId) {
        return;
    }
    // Money equal to the bet is enough: 500 chips can join a table with a bet of 500, while 499
    // open the store.
    if (Me::Player.Money < _table->Bet) {
        StoreManager::Show("jointable");
        return;
    }
    // The ids are captured by value because the command runs only after the scene has been
    // covered, when this card may hold another table.
    LobbyManager::GotoExitState([lobbyId = _lobbyId, id = _table->Id] { GameNetwork::SendSitDown(lobbyId, id, 0); });
}

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Corvane/Model/Lobbies.h"
#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class Image;
class Label;
} // namespace engine

class Avatar;
class Locale;

/// One table card of the table list: its stakes and rules, who sits there, and the way in.
class TableListItem final : public Component {
public:
    static constexpr int SeatCount = 2;
    template <class T>
    using PerSeat = std::array<Ref<T>, SeatCount>;

    Ref<Node> tablePropsContainer;
    Ref<Node> loader;
    /// Shown for a table with nobody seated.
    Ref<Node> notAvailable;
    Ref<Locale> betLabel;
    Ref<Locale> jackpotLabel;
    Ref<Locale> scoreLabel;
    Ref<Locale> tableId;
    /// The game's name, with the straight-gin flag.
    Ref<Locale> straightGin;
    Ref<Image> jokerIcon;
    Ref<Image> rushIcon;
    /// The cloth of each stake level, by its position.
    std::vector<Sprite> tableTextures;
    std::vector<Ref<Image>> tableTextureImages;

    PerSeat<Node> seats;
    PerSeat<Node> playerPanels;
    PerSeat<Node> noPlayerPanels;
    PerSeat<Avatar> seatAvatars;
    PerSeat<Label> seatNicks;
    PerSeat<Locale> seatMoney;
    PerSeat<Locale> seatLevels;

    /// Null shows the loader. A table belongs to the lobby whose list is held now.
    void Refresh(const Lobbies::Table* table);
    void SeatRefresh(int index, const Player* player);
    /// Sits down, or opens the store for a player who cannot cover the bet. A table of a lobby other than the one on
    /// show is no way in.
    void Join();

    const std::optional<Lobbies::Table>& Table() const { return _table; }

private:
    void ShowCloth();
    void ShowTable(const Lobbies::Table& table);
    void HideSeats();

    std::optional<Lobbies::Table> _table;
    std::string _lobbyId;
};

#pragma once

#include <optional>
#include <string>

#include "Corvane/Model/Lobbies.h"
#include "Game/Prelude.h"

namespace engine {
class Label;
}

class DialogBase;
class Locale;

/// The card of one stake level.
class LobbyBox final : public Component {
public:
    /// Shown while the player cannot afford the lobby.
    Ref<Node> locked;
    Ref<Label> nameLabel;
    Ref<Locale> betLabel;
    /// Empty until the card is bound.
    std::string lobbyId;

    /// Binds the card to the lobby at that position. When there is none it keeps what it had.
    void Refresh(int index, Ref<DialogBase> tableListManager);
    /// Opens the store for a player who is too poor, and the table list for a seasoned one; a novice plays at once.
    void BoxClick();

private:
    Ref<DialogBase> _tableListManager;
    std::optional<Lobbies::Lobby::Parameters> _params;
};

/*
 * Picks the cloth by the current lobby's id.
 */
#include "Game/Scripts/Table/UI/TableTexture.h"

#include <algorithm>

#include "Corvane/Model/Lobbies.h"
#include "Corvane/Util/Value.h"

void TableTexture::SetTexture() {
    // An empty list must end here: the clamp below would get an upper bound of -1.
    if (Lobbies::CurrentLobbyId.value_or("").empty() || lobbyTextures.empty()) {
        return;
    }
    const int lobby = Value(Lobbies::CurrentLobbyId).ToInt();
    if (const Sprite& cloth = lobbyTextures[std::clamp<std::ptrdiff_t>(lobby, 0, std::ssize(lobbyTextures) - 1)]) {
        table->SetSprite(cloth);
    }
}

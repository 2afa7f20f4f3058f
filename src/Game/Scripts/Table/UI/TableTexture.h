#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// Gives the table the cloth of its lobby.
class TableTexture : public Component {
public:
    /// By lobby id. An id past them takes the nearest.
    std::vector<Sprite> lobbyTextures;
    Ref<SpriteRenderer> table;

    void SetTexture();
};

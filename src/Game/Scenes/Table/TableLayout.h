#pragma once

#include "Game/Scenes/Table/CardWorld.h"

namespace engine {
class Button;
}

class TableManager;
class UILayer;

/// The table scene as the builders of its parts find it.
struct TableLayout {
    CardWorld world;
    /// The game states are on its node.
    Ref<TableManager> manager;
    Ref<UILayer> ui;

    // Canvases, from the back.
    Ref<Node> hud;
    Ref<Node> dialogs;
    Ref<Node> toasts;

    /// For the stickers and gifts.
    Ref<Button> chatButton;
    /// 130 x 130, in the top right corner.
    Ref<Node> piggyPlace;
    /// 80 x 84, left of the piggy bank.
    Ref<Node> missionsPlace;
};

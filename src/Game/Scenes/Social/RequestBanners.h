#pragma once

#include "Game/Scenes/Theme/Spot.h"

class RequestManager;

/// The challenge banner and the friend notice, over the room card of the lobby's stage, which stands at `stage` on
/// the canvas.
RequestManager& BuildRequestBanners(Node& canvas, const ui::Spot& stage = {});

#pragma once

#include "Game/Scenes/Theme/Theme.h"
#include "Platform/Graphics/Sprite.h"

/// The plain shapes that the interface is made of. All but the round ones are sliced, so they fit any size.
namespace art {

Sprite Plate(const theme::PlateLook& look);
/// White, to be tinted. Half the height as the radius makes a pill.
Sprite Rounded(float radius);
Sprite RoundedOutline(float radius, float width);
Sprite Disc();
/// `thickness` is a fraction of the diameter.
Sprite Ring(float thickness);

/// How far `SoftShadow` reaches beyond what casts it.
inline constexpr float ShadowReach = 36;
/// White, to be tinted: dark for a shadow, bright for a glow.
Sprite SoftShadow(float radius);

/// The glossy top of a raised button of that height.
Sprite ButtonFace(Color top, Color bottom, float height, float radius);

} // namespace art

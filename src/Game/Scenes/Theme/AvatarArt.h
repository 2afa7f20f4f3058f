#pragma once

#include <string>

#include "Platform/Graphics/Sprite.h"

namespace art {

constexpr int AvatarCount = 54;
/// Avatars are round, on a transparent square of this design size.
constexpr int AvatarSize = 200;

/// The SVG text of avatar 0 to `AvatarCount - 1`; the neutral silhouette for any other index.
std::string AvatarSvg(int index);
/// The same, as a sprite.
engine::Sprite AvatarPicture(int index);

/// The pixels of avatar 0 to `AvatarCount - 1`, `AvatarSize` square: the avatar cache's slot of that number.
engine::Bitmap AvatarSquare(int index);

} // namespace art

#pragma once

#include <filesystem>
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

/// The atlas of the players' pictures is this many squares of `AvatarSize` on each side. Avatar n has the n-th
/// square, counting in rows from the top left.
constexpr int AtlasSquares = 10;

/// Every built-in avatar in its square of the atlas, the other squares transparent. Painting them all takes a good
/// part of a second, so the build does it once and installs the result beside the program.
engine::Bitmap PaintAvatarAtlas();
/// Where the build installs it.
std::filesystem::path AvatarAtlasFile();
/// Starts decoding the installed atlas on a thread of its own, as that takes a few frames' time. Once a process.
void PreloadAvatarAtlas();
/// The atlas that the preload decoded, waiting for it when it is not done yet; read here without a preload, or when
/// asked again. Painted here after an error line when the file is missing or broken.
engine::Bitmap LoadAvatarAtlas();

} // namespace art

#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

class Seat;

/// The pictures of the stickers and gifts. A sticker's picture is named by its id on the wire; the gifts are in the
/// order of the server's catalogue.
std::vector<Sprite> StickerPictures();
std::vector<Sprite> GiftPictures();

/// Gives a seat its sticker bubble and its animated gifts, over the sitter's picture at `bubble` (canvas units from
/// the middle of the picture).
void AddSeatEmotes(Seat& seat, Vec2 bubble);

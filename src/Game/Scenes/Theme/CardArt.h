#pragma once

#include <string>

#include "Platform/Graphics/Sprite.h"

namespace art {

/// The design size of every face and of the back.
constexpr int CardWidth = 200;
constexpr int CardHeight = 280;

/// The face of card `no`: suit × 13 + rank with the ace as rank 0, or 52 for the joker. The suits run spades, hearts,
/// clubs, diamonds, so that a hand sorted by suit alternates in colour. Any other number shows the back.
engine::Sprite CardFace(int no);
engine::Sprite CardBack();

/// The SVG text of a face; empty when `no` is not a card.
std::string CardSvg(int no);

} // namespace art

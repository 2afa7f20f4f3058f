#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// Pops up the sticker that a sitter has sent.
class SeatSticker : public Component {
public:
    Ref<SpriteRenderer> stickerImage;
    /// A picture's name is the sticker's id.
    std::vector<Sprite> stickers;
    /// Ends at 0, so that the picture is back at its own size.
    Curve stickerAnimationCurve;

    /// An unknown name shows the first picture.
    void Play(const std::string& spriteName);

private:
    void Run();

    Sequence _stickerSequence;
};

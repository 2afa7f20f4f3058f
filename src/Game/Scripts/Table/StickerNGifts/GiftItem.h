#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

class Locale;

/// One cell of the gift tab: the gift's picture and price.
class GiftItem : public Component {
public:
    /// With a 64-bit variable.
    Ref<Locale> moneyLabel;
    Ref<Image> giftImage;
    Ref<Button> button;

    /// The click runs `listener` alone.
    void Refresh(const Sprite& sprite, std::int64_t money, std::function<void()> listener);
};

/// One cell of the sticker tab.
class StickerItem : public Component {
public:
    Ref<Image> stickerImage;
    Ref<Button> button;

    /// The click runs `listener` alone.
    void Refresh(const Sprite& sprite, std::function<void()> listener);
};

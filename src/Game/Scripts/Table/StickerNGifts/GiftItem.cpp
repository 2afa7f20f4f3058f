/*
 * Fills one cell of the picker with its picture and click action; old click listeners are cleared
 * first, so a reused cell runs a single action.
 */
#include "Game/Scripts/Table/StickerNGifts/GiftItem.h"

#include "Game/Scripts/Util/Locale.h"

void GiftItem::Refresh(const Sprite& sprite, std::int64_t money, std::function<void()> listener) {
    moneyLabel->Set(money);
    giftImage->sprite = sprite;
    button->onClick.Clear();
    button->onClick.Add(this, std::move(listener));
}

void StickerItem::Refresh(const Sprite& sprite, std::function<void()> listener) {
    stickerImage->sprite = sprite;
    button->onClick.Clear();
    button->onClick.Add(this, std::move(listener));
}

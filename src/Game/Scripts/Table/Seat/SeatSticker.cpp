/*
 * Shows one sticker picture for a second with a short pop and a sound, then hides it.
 */
#include "Game/Scripts/Table/Seat/SeatSticker.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"

namespace {

constexpr float PopScale = 1.2f;
constexpr float PopDuration = 0.25f;
constexpr float ShowDuration = 1;

} // namespace

void SeatSticker::Play(const std::string& spriteName) {
    if (stickers.empty()) {
        return;
    }
    const auto named = std::ranges::find(stickers, spriteName, &Sprite::Name);
    stickerImage->SetSprite(named != stickers.end() ? *named : stickers.front());
    // Completing the previous pop returns the picture to its own size before `Run` reads that
    // size. Were it just stopped midway, each quick repeat would start from a larger scale.
    _stickerSequence.Complete();
    Run();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().sticker);
}

void SeatSticker::Run() {
    Node& picture = stickerImage->GetNode();
    picture.SetActive(true);
    _stickerSequence =
        Sequence::Create(picture)
            .Group(Tween::Scale(picture, picture.LocalScale() * PopScale, {PopDuration, stickerAnimationCurve}))
            .Group(Tween::Delay(picture, ShowDuration))
            .OnComplete([&picture] { picture.SetActive(false); });
}

#pragma once

#include "Game/Scripts/Table/Seat/GiftAnimation.h"
#include "Platform/Graphics/ParticleSystem.h"

/// Plays the gift that a sitter has sent, with its sounds.
class SeatGift : public Component {
public:
    /// The gift that ends in `firework`.
    static constexpr int FireworkGift = 4;

    Ref<ParticleSystem> firework;
    /// In the order of the catalogue.
    std::vector<Ref<GiftAnimation>> giftAnimations;

    /// Cuts short the gift that is playing. An index without an animation is logged and skipped.
    void Play(int index, Callback<> onComplete = {});

private:
    void PlaySounds(int index);

    Ref<GiftAnimation> _current;
};

#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class Label;
}

class Locale;

/// The labels that show one product of an offer. Any may be unset.
struct OfferGameObjects {
    Ref<Locale> chip;
    Ref<Locale> fakeChip;
    Ref<Locale> description;
    Ref<Label> price;
};

/// An offer's artwork on screen: its product slots and what its buttons do.
class LobbyOfferBundle final : public Component {
public:
    Sprite carouselSprite;
    Sprite iconSprite;
    /// In the order of the offer's products.
    std::vector<OfferGameObjects> objects;

    Callback<int> OnBuy;
    Callback<> OnClose;

    void Buy(int index) {
        if (index < 0 || index >= std::ssize(objects)) {
            Log::Error("Invalid offer index");
            return;
        }
        OnBuy(index);
    }
    void Close() { OnClose(); }
};

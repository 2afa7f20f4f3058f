#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Prelude.h"
#include "Platform/UI/Image.h"

/// Shows the flag of a country.
class FlagImage final : public Component {
public:
    /// Each is named by its country's code.
    std::vector<Sprite> sprites;
    Sprite defaultSprite;
    Ref<Image> image;

    const std::string& Country() const { return _country; }
    void SetCountry(std::string code) {
        _country = std::move(code);
        const auto flag = std::ranges::find(sprites, _country, &Sprite::Name);
        image->sprite = flag == sprites.end() ? defaultSprite : *flag;
    }

private:
    std::string _country;
};

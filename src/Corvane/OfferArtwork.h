#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Core/Math.h"
#include "Platform/Graphics/Sprite.h"

namespace KW {

/// A bundle breaks a rule of its format.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an offer looks like: the checked content of its downloaded bundle. See docs/offer-bundles.md.
struct OfferArtwork {
    static constexpr std::size_t MaxBundleSize = 8 << 20;
    static constexpr int MaxSlots = 8;

    /// Which fact of its slot's product a label shows.
    enum class Field { None, Chip, FakeChip, Description, Price };
    enum class Action { None, Buy, Close };
    enum class Align { Left, Center, Right };

    /// A picture, a label, or a label on a picture. With an action it is a button.
    struct Element {
        /// From the panel's top left corner, y down.
        Rect rect;
        Sprite picture;
        /// To be drawn literally.
        std::string text;
        Field field = Field::None;
        int slot = 0;
        float textSize = 0;
        Color color;
        Align align = Align::Center;
        bool strike = false;
        Action action = Action::None;

        bool HasLabel() const { return field != Field::None || !text.empty(); }
    };

    /// Of the panel, in canvas units.
    Vec2 size{0};
    Sprite carouselSprite;
    Sprite iconSprite;
    /// From back to front.
    std::vector<Element> elements;
    /// One more than the highest slot that an element uses.
    int slotCount = 0;

    /// Throws BundleError.
    static OfferArtwork FromBundle(std::string_view zip);
};

} // namespace KW

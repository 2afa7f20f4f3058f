/*
 * Builds the whole splash as one sequence and returns from Enter at once, leaving the sequence's
 * completion to move on. After a short pause the background fades in, with the logo, suits and
 * cards grouped around it on staggered delays. The flight tables are matched to the images by
 * index.
 */
#include "Game/Scripts/Login/States/LandingState.h"

namespace {

// The pause is in the sequence's own time, which Pace slows: at 0.7, a fade of 0.4 seconds takes
// about 0.57.
constexpr float Pause = 0.2f;
constexpr float Pace = 0.7f;

struct Flight {
    Vec3 to;
    float duration;
    float delay;
};
using Flights = std::array<Flight, 4>;

// Row i belongs to image i of the splash, so reordering the images there sends them to other
// places.
constexpr Flights SuitFlights{{{{408, -22, 0}, 0.2f, 0.2f},
                               {{47, -294, 0}, 0.2f, 0.2f},
                               {{-401, 81, 0}, 0.2f, 0.25f},
                               {{-35, 301, 0}, 0.3f, 0.1f}}};
constexpr Flights CardFlights{{{{-253, -249, 0}, 0.3f, 0.1f},
                               {{271, 172, 0}, 0.3f, 0.1f},
                               {{295, -233, 0}, 0.3f, 0.1f},
                               {{-244, 182, 0}, 0.3f, 0.1f}}};
constexpr Vec3 TopWordPlace{0, 147, 0};
constexpr Vec3 BottomWordPlace{0, -119, 0};

// Both ends are white, so only the opacity changes and the image keeps its own colours.
Tween Appear(const Ref<Image>& image, const TweenSettings& settings) {
    return Tween::Tint(image, Color::White, settings).From(Color::White.WithAlpha(0));
}

void FlyOut(const Sequence& sequence, const std::array<Ref<Image>, 4>& images, const Flights& flights, Ease ease) {
    for (size_t i = 0; i < images.size(); ++i) {
        const Flight& flight = flights[i];
        // Images begin to show after 0.2 seconds, whatever their flight. A card leaves at 0.1 and
        // flies for 0.3, so it is a third of the way through its time when it appears.
        sequence.Group(Appear(images[i], {0.1f, Ease::InElastic, 0.2f}))
            .Group(Tween::LocalPosition(images[i]->GetNode(), flight.to, {flight.duration, ease, flight.delay}));
    }
}

} // namespace

Task<> LandingState::Enter() {
    // The helpers take the sequence as const and still add to this same animation.
    const Sequence sequence = Sequence::Create(this).SetTimeScale(Pace).ChainDelay(Pause);
    sequence.Chain(Appear(splash.backgroundImage, {0.4f, Ease::OutSine}));
    AssembleLogo(sequence);
    FlyOut(sequence, splash.suits, SuitFlights, Ease::OutCirc);
    FlyOut(sequence, splash.cards, CardFlights, Ease::OutBounce);
    sequence.OnComplete([this] { MoveOn(); });
    return {};
}

void LandingState::AssembleLogo(const Sequence& sequence) const {
    sequence.Group(Appear(logoBaseImage, {0.4f, Ease::OutQuad}))
        .Group(Tween::Scale(logoBaseImage->GetNode(), 1.0f, {0.3f, Ease::OutBack}))
        .Group(Appear(logoNeonImage, {0.4f, Ease::InElastic, 0.2f}))
        .Group(Tween::Scale(logoMiddleWordImage->GetNode(), 1.0f, {0.3f, Ease::OutBounce, 0.2f}))
        .Group(Appear(logoMiddleWordImage, {0.2f, Ease::OutQuad, 0.2f}))
        .Group(Appear(logoTopWordImage, {0.1f, Ease::OutBack, 0.3f}))
        .Group(Tween::LocalPosition(logoTopWordImage->GetNode(), TopWordPlace, {0.2f, Ease::OutQuad, 0.25f}))
        .Group(Appear(logoBottomWordImage, {0.1f, Ease::OutQuad, 0.3f}))
        .Group(Tween::LocalPosition(logoBottomWordImage->GetNode(), BottomWordPlace, {0.2f, Ease::OutQuad, 0.3f}));
}

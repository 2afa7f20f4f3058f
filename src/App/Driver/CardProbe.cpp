/*
 * Names a card's source and searches for a point where a press reaches the card. The search tries
 * a small grid of spots on the card and asks the drag controller and the interface what each one
 * hits.
 */
#include "App/Driver/CardProbe.h"

#include <array>

#include "Game/Scripts/Table/CardController/DragController.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/UI/EventSystem.h"

namespace CardProbe {

std::string_view NameOf(CardSource source) {
    // Indexed by the enumerator's value, so the order must follow CardSource. A value past the end
    // throws.
    constexpr std::array<std::string_view, 7> Names{"None",  "Hand",    "Opponent",    "Deck",
                                                    "Throw", "Melding", "KnockOutDeck"};
    return Names.at(static_cast<size_t>(source));
}

std::optional<Vec2> FindPressPoint(const Card& card) {
    const DragController* input = card.CanCollide() ? Scenes::Find<DragController>() : nullptr;
    if (!input) {
        return std::nullopt;
    }
    // Fractions of the card from its centre. The first is the middle of the strip that a fan leaves uncovered.
    constexpr std::array Across{0.28f, 0.f, 0.42f, -0.28f, -0.42f};
    constexpr std::array Along{0.15f, 0.35f, 0.f, -0.35f};
    const Rect screen{-Screen::Size() / 2.f, Screen::Size() / 2.f};
    for (const float x : Across) {
        for (const float y : Along) {
            // The fractions scale the collider, so 0.28 across a width of 100 is 28 from the
            // centre, whatever the card's turn or scale.
            const Vec3 onCard = card.GetNode().TransformPoint(card.boxCollider->size * Vec3(x, y, 0));
            const Vec2 point = input->gameCamera->WorldToScreen(onCard);
            if (screen.Contains(point) && input->CardAt(point) == &card && !EventSystem::HitTest(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace CardProbe

/*
 * Turns a card's number, source, marks and fade into sprites, tints, shadows and alphas. The
 * setters store their value and update the renderers at once. Face colour depends on both the meld
 * and the blocked flag, so both setters go through `TintFace`. Movement is built elsewhere and
 * handed to `StartMove`, which keeps the latest one so that it can be stopped.
 */
#include "Game/Scripts/Table/CardController/Card.h"

#include <algorithm>

namespace {

/// The table's colours repeat when there are more melds or marks than it has.
Color Pick(const std::vector<Color>& table, int index) {
    // With 5 colours, index 7 takes entry 7 % 5 = 2. Callers keep `Unmarked` out, because the cast
    // would turn -1 into a huge index.
    return table.empty() ? Color::White : table[static_cast<size_t>(index) % table.size()];
}

} // namespace

void Card::OnCreate() {
    boxCollider = GetNode().Get<BoxCollider>();
    // Read before any fade is applied, since these alphas are the ceilings that `SetFade` works
    // with.
    std::ranges::transform(FadingRenderers(), _initialAlphas.begin(), &SpriteRenderer::Alpha);
}

void Card::SetNo(int no) {
    _no = no;
    if (no >= 0 && no < std::ssize(sprites)) {
        frontRenderer->SetSprite(sprites[static_cast<size_t>(no)]);
    } else {
        GetNode().SetActive(false);
    }
}

void Card::SetSource(CardSource source) {
    _source = source;
    // `None` and `Opponent` match none of these, so such a card shows no shadow.
    shadowHandRenderer->GetNode().SetActive(source == CardSource::Hand);
    shadowDeckRenderer->GetNode().SetActive(source == CardSource::Deck);
    shadowThrowRenderer->GetNode().SetActive(source == CardSource::Throw);
    shadowMeldingRenderer->GetNode().SetActive(source == CardSource::Melding);
    shadowOutline->GetNode().SetActive(source == CardSource::KnockOutDeck);
}

void Card::SetSortingOrder(int order) {
    _sortingOrder = order;
    for (SpriteRenderer* renderer : FadingRenderers()) {
        renderer->SetSortingOrder(order);
    }
    highlightBorderRenderer->SetSortingOrder(order);
    layOffOutline->SetSortingOrder(order);
}

void Card::SetHighlightNo(int meld) {
    _highlightNo = meld;
    TintFace(Color::White);
    highlightBorderRenderer->SetTint(meld == Unmarked ? Color::Clear : Pick(surfaceHighlightColors, meld));
}

void Card::SetBlocked(bool blocked) {
    _blocked = blocked;
    TintFace(nonBlockedColor);
}

// `plain` counts only for a card that is neither in a meld nor blocked. The two setters pass
// different colours, so for such a card the later call decides.
void Card::TintFace(Color plain) const {
    if (_highlightNo == Unmarked) {
        frontRenderer->SetTint(_blocked ? blockedColor : plain);
    } else {
        frontRenderer->SetTint(Pick(_blocked ? surfaceBlockedHighlightColors : highlightColors, _highlightNo));
    }
}

void Card::SetFade(float fade) {
    _fade = fade;
    const auto renderers = FadingRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // A shadow that began at 0.4 stays at 0.4 for a fade of 1 or 0.7, and drops to 0.25 at a
        // fade of 0.25.
        renderers[i]->SetAlpha(std::min(fade, _initialAlphas[i]));
    }
}

void Card::SetLayOff(int mark) {
    _layOff = mark;
    layOffOutline->GetNode().SetActive(mark != Unmarked);
    if (mark != Unmarked) {
        layOffOutline->SetTint(Pick(layOffColors, mark));
    }
}

Sequence Card::StartMove(const Sequence& move) {
    // The old move must stop before the handle is replaced, as nothing here could reach it
    // afterwards. An empty `move` just stops the card.
    _move.Stop();
    _move = move;
    return Sequence::Create(this).Chain(move);
}

void Card::ResetCard() {
    Node& node = GetNode();
    // Moves and tweens on the card and its node stop first, or they would write over the values
    // set below. Source and parent stay as they are.
    _move.Stop();
    Tween::StopAll(this);
    Tween::StopAll(node);
    backRenderer->GetNode().SetActive(true);
    SetCanCollide(false);
    RandomRotationInThrow = NoRotation;
    SetHighlightNo(Unmarked);
    SetSortingOrder(0);
    SetFade(1);
    SetLayOff(Unmarked);
    node.SetLocalPosition(Vec3(0)).SetLocalScale(1).SetLocalRotation(NoRotation).SetActive(false);
    // Comes after `SetHighlightNo`, so the face ends in `nonBlockedColor` and not in white.
    SetBlocked(false);
}

// `_initialAlphas` is matched to this list by position, so the order must be the same at every
// call.
std::array<SpriteRenderer*, Card::FadingCount> Card::FadingRenderers() const {
    return {&*frontRenderer,       &*backRenderer,          &*shadowHandRenderer, &*shadowDeckRenderer,
            &*shadowThrowRenderer, &*shadowMeldingRenderer, &*shadowOutline};
}

int IndexOf(const CardList& cards, const Card& card) {
    // Compares addresses, so another card with the same number is not a match.
    const auto found = std::ranges::find(cards, &card, &Ref<Card>::Get);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

std::vector<int> NumbersOf(const CardList& cards) {
    std::vector<int> numbers;
    numbers.reserve(cards.size());
    for (const Ref<Card>& card : cards) {
        numbers.push_back(card->No());
    }
    return numbers;
}

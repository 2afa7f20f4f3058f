#pragma once

#include <array>
#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// Where a card lies. It selects the shadow that shows.
enum class CardSource { None, Hand, Opponent, Deck, Throw, Melding, KnockOutDeck };

/// One playing card on the table. It presents a card number and decides nothing.
/// It lies in its node's XY plane, with its back towards -Z.
class Card : public Component {
public:
    static constexpr int Hidden = -1;
    static constexpr int Joker = 52;
    /// The `HighlightNo` of a card outside any meld, and the `LayOff` of one that was not laid off.
    static constexpr int Unmarked = -1;

    Ref<SpriteRenderer> frontRenderer;
    Ref<SpriteRenderer> backRenderer;
    Ref<SpriteRenderer> shadowHandRenderer;
    Ref<SpriteRenderer> shadowDeckRenderer;
    Ref<SpriteRenderer> shadowThrowRenderer;
    Ref<SpriteRenderer> shadowMeldingRenderer;
    Ref<SpriteRenderer> shadowOutline;
    Ref<SpriteRenderer> layOffOutline;
    Ref<SpriteRenderer> highlightBorderRenderer;
    Ref<Node> container;
    Ref<BoxCollider> boxCollider;
    /// The faces, by card number.
    std::vector<Sprite> sprites;

    // By meld index: the face, the border, and the face of a blocked card.
    std::vector<Color> highlightColors;
    std::vector<Color> surfaceHighlightColors;
    std::vector<Color> surfaceBlockedHighlightColors;
    Color blockedColor = Color::White;
    Color nonBlockedColor = Color::White;
    /// By lay-off mark.
    std::vector<Color> layOffColors;

    /// The tilt that it keeps on the discard pile; no rotation until one has been chosen.
    Quat RandomRotationInThrow = NoRotation;

    int No() const { return _no; }
    /// A number without a face hides the card. A real one does not show it again.
    void SetNo(int no);

    CardSource Source() const { return _source; }
    void SetSource(CardSource source);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// The index of its meld in the hand.
    int HighlightNo() const { return _highlightNo; }
    void SetHighlightNo(int meld);

    /// The player may not play it.
    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked);

    /// Opacity, from 0 to 1. The meld border and the lay-off outline do not fade.
    float Fade() const { return _fade; }
    void SetFade(float fade);

    int LayOff() const { return _layOff; }
    void SetLayOff(int mark);

    bool CanCollide() const { return boxCollider->Enabled(); }
    void SetCanCollide(bool canCollide) { boxCollider->SetEnabled(canCollide); }

    SpriteRenderer& BackRenderer() const { return *backRenderer; }

    /// Makes `move` the card's one move: the one before it stops, so two owners never pull at a card.
    /// The sequence returned lasts as long as `move`, and completes even when a later move cuts that short.
    Sequence StartMove(const Sequence& move);

    /// Back to the state of a card in the pool. The number stays.
    void ResetCard();

protected:
    void OnCreate() override;

private:
    static constexpr size_t FadingCount = 7;

    std::array<SpriteRenderer*, FadingCount> FadingRenderers() const;
    void TintFace(Color plain) const;

    std::array<float, FadingCount> _initialAlphas{};
    Sequence _move;
    CardSource _source = CardSource::None;
    int _no = 0;
    int _sortingOrder = 0;
    int _highlightNo = Unmarked;
    int _layOff = Unmarked;
    float _fade = 1;
    bool _blocked = false;
};

using CardList = std::vector<Ref<Card>>;

/// The card's place in the list, or -1.
int IndexOf(const CardList& cards, const Card& card);
std::vector<int> NumbersOf(const CardList& cards);

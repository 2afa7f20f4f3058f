#pragma once

#include <functional>
#include <vector>

#include "Game/Prelude.h"
#include "Game/Scripts/Table/CardController/Card.h"
#include "Platform/UI/Label.h"

/// A prototype of a fanned hand: its cards lie on an arc, each under a holder of its own. While one card is dragged
/// over the others the new order is previewed, and it is kept when the drag ends.
class cp final : public Component {
public:
    // The arc, in the node's units: its sagitta and chord.
    float height = 0.5f;
    float width = 1;
    /// The largest angle between neighbouring cards, in degrees.
    float maxCardAngle = 5;
    float yPerCard = -0.005f;
    float zDistance = 0;
    /// In seconds.
    float moveDuration = 0.5f;
    /// The distance from the arc at which a held card counts as lifted out of the hand.
    float liftHeight = 4;
    /// The farthest, in the world's x-z plane, that a held card takes the place of another.
    float nearDistance = 0.6f;

    std::function<Node&(Node& parent)> cardHolderPrefab;
    /// Shows the drag state when set.
    Ref<Label> debugText;

    Event<int> OnCountChanged;

    CardList Cards() const { return _cards; }
    int Count() const { return static_cast<int>(_cards.size()); }

    void Add(Card& card, bool moveAnimation);
    /// At -1 the card goes to the end.
    void Add(Card& card, int index, bool moveAnimation);
    /// Ends a drag in progress: the indexes that it holds would no longer be true.
    void Remove(Card& card);
    void RemoveAt(int index);
    void RemoveAll();

    void OnCardClicked(int index);
    /// `position` is in the world.
    void OnCardDragging(Vec3 position);
    void OnCardDragEnd();

    /// A tuning number changed: lays the hand out again.
    void SetLayoutDue() { _updatePositions = true; }

    /// The arc for `count` laid-out cards: its radius, and its span and step in degrees.
    struct Arc {
        float radius = 0;
        float span = 0;
        float step = 0;
    };
    Arc ArcFor(int count) const;

    const Card* DraggingCard() const { return _draggingCard.Get(); }
    int DraggingCardIndex() const { return _draggingCardIndex; }
    int ShiftIndex() const { return _shiftIndex; }
    bool CardOutOfBounds() const { return _cardOutOfBounds; }

private:
    void OnLateFrame() override;

    /// The cards in the order in which the slots show them.
    CardList ShownOrder() const;
    void UpdatePositions();
    void Settle(Card& card, int slot);
    void Move(int from, int to);
    /// The index of the other card nearest to the held one, or -1.
    int NearestCard() const;
    void EndDrag();
    void RefreshDebugText() const;

    CardList _cards;
    std::vector<Ref<Node>> _cardsHolders;
    CardList _forceSetPosition;
    bool _updatePositions = false;
    Ref<Card> _draggingCard;
    int _draggingCardIndex = -1;
    int _shiftIndex = -1;
    bool _cardOutOfBounds = false;
};

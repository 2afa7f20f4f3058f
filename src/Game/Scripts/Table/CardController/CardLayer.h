#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Game/Scripts/Table/CardController/DeckPile.h"
#include "Game/Scripts/Table/CardController/DragController.h"
#include "Game/Scripts/Table/CardController/HandController.h"
#include "Game/Scripts/Table/CardController/OpponentPile.h"
#include "Game/Scripts/Table/CardController/ThrowPile.h"
#include "Game/Scripts/Table/FinishingType.h"

class CameraActions;
class CardKoAnimator;
class DeadWoodManager;
class JackPotManager;
class MeldingNew;

/// The hub of the cards on the table. Each step of a hand is one operation, which changes the piles at once and
/// returns the animation for a game state to chain or await; `force` places the result without one.
/// It decides no rule and never talks to the server.
class CardLayer : public Component {
public:
    /// The sorting order of a card that is carried above the table.
    static constexpr int MovingCardSortingOrderMultiplier = 200;

    /// How the opponent's pile is turned for each step, as Euler angles.
    struct OpponentRotations {
        Vec3 pickCardFromThrow{0};
        Vec3 pickCardFromDeck{0};
        Vec3 throwCard{0};
        Vec3 deal{0};
        Vec3 melding{0};
    };

    OpponentRotations opponentRotations;
    /// Wherever there are two of something, 0 is the player's and 1 the opponent's.
    std::array<Ref<MeldingNew>, 2> meldingNews;
    Ref<HandController> handController;
    Ref<DeckPile> deckPile;
    Ref<ThrowPile> throwPile;
    Ref<CardPool> cardPool;
    Ref<OpponentPile> opponentPile;
    Ref<DragController> dragController;
    Ref<CardKoAnimator> cardKoAnimator;
    Ref<DeadWoodManager> deadWoodManager;
    Ref<JackPotManager> jackPotManager;
    Ref<CameraActions> cameraActions;

    // The hand being played, as the server reports it.
    std::vector<int> playerHandCards;
    /// Bottom first.
    std::vector<int> discardedCards;
    /// The number of the stock's top card.
    int lastCardInDeck = 0;
    int totalCardsInDeck = 0;
    int remainingCardsInDeck = 0;

    // How it ended. The lists hold the melds, parted by -1, then -2, then the deadwood.
    std::array<std::vector<int>, 2> endCards;
    std::vector<int> layOffs;
    int finisherIndex = 0;
    int winnerIndex = 0;
    int cardToBeFinishedWith = -1;
    int64_t earnedMoney = 0;
    int64_t earnedJackpot = 0;
    FinishingType finishingType = FinishingType::None;

    float shuffleMoveDuration = 0;
    float shuffleDelayBetweenEachCard = 0;
    float shuffleTimeScale = 1;
    Ease shuffleEasing = Ease::Default;

    /// A waypoint for each place of the hand.
    std::vector<Ref<Node>> dealHandCurveTransforms;
    float dealMoveDurationMePart1 = 0;
    float dealMoveDurationMePart2 = 0;
    float dealMoveDurationOpponent = 0;
    float dealDelayBetweenEachCard = 0.1f;
    float dealTimeScale = 1;
    Ease dealMeEasePart1 = Ease::Default;
    Ease dealMeEasePart2 = Ease::Default;
    Ease dealOppEase = Ease::Default;

    /// The waypoint of the up-card.
    Ref<Node> discardCurveSlot;
    float discardDuration = 0;
    float dealDiscardTimeScale = 1;

    float knockOutTotalUpDuration = 0;
    float knockOutTotalDownDuration = 0;
    float koTimeScale = 1;
    float koEndDelay = 1;

    /// For the turn states.
    bool isMyTurn = false;
    std::vector<Sequence> TurnSequences;
    Sequence OpponentThrowCardSequence;

    /// A move has ended.
    Callback<> OnMoved;
    /// The player has discarded that number.
    Callback<int> OnThrowCard;
    /// (-1, true) at the press on the stock; (number, false) when a discard is dropped into the hand.
    Callback<int, bool> OnPickCard;
    Callback<const std::vector<int>&> OnHandChanged;
    /// The knock value and the deadwood.
    Callback<int, int> OnHandDeadWoodChanged;
    /// The count, and the place just above the top card in the stock's space.
    Callback<int, Vec3> OnDeckCountChanged;
    Callback<int> OnDeadWoodChanged;
    /// The top of a pile was pressed, or a hand card let go over the table, whether or not that is allowed.
    Event<Card&> OnTryToPickCard;
    Event<Card&> OnTryToThrowCard;

    Sequence Shuffle(bool force);
    Sequence Deal(bool force);
    /// With `force` it ends the rebuilding of a hand in progress, and leaves `remainingCardsInDeck` in the stock.
    Sequence DealDiscard(bool force);

    Sequence OpponentPickCardFromThrowZone();
    Sequence OpponentPickCardFromDeck();
    /// The sequence only starts the discard, which then plays by itself.
    Sequence OpponentThrowCard(int cardNo);

    // Moves that the server made for the player.
    Sequence PickCardFromDeck();
    /// The sequence only starts the discard, which then plays by itself.
    Sequence ThrowCard(int cardNo);
    void Pass();

    /// Puts a dragged card back: a discard onto its pile, any other into the hand. The hand card `throwCardNo` is
    /// listed without moving.
    Sequence CancelDragging(int throwCardNo, bool force);

    bool IsKnockedOut() const { return cardToBeFinishedWith != -1; }

    // The show at the end of a hand. Its steps are all built, in this order, before the first one plays.
    Sequence StartKnockOut();
    Sequence CameraMovement(bool toMeldingPosition, bool force);
    Sequence StartMeldingNew();
    Sequence DeadWoodsMerge();
    Sequence JackPotAnimate();

    /// Remembers a sequence for `StopSequences`.
    void AddSequence(const Sequence& sequence);
    void StopSequences();

    Task<> ClearAllCards();
    /// Fades out the stock and the discard pile, without waiting for it, and takes the knock-out card away.
    Task<> ClearTableCards();

private:
    Sequence BeginDealStep(float timeScale);
    void DealToOpponent(const Sequence& deal, float delay, bool force);
    void MatchStockToServer();
    Sequence OpponentPickCard(CardPile& from, Vec3 rotation);
    Sequence PutDraggedCardBack(int throwCardNo, bool force);
    void Discard(Card& card);
    Sequence SlamOntoDiscards();
    Sequence LayOut(MeldingNew& display);
    Sequence KeepShowStep(const Sequence& step);

    /// The steps of the deal under way, which must not go on moving cards that were cleared.
    std::vector<Sequence> _dealSteps;
    /// The steps of the show. Clearing completes them, which puts the camera and the banners to rest.
    std::vector<Sequence> _showSteps;
};

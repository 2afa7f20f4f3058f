/*
 * Lays out one player's cards at the end of a hand, flies them into their rows and brings laid-off
 * cards over from the other display. GenerateSlots and then GenerateCards must run before an
 * animation is built, and ClearCards before the next GenerateSlots. A card is made a child of its
 * slot while it still stands at its start pose, so a flight is a tween to local zero. In a lay-off
 * the lists change at the call, but parents change only when the sequence plays. Two running sums,
 * of widths and of delays, carry the gaps passed so far.
 */
#include "Game/Scripts/Table/CardController/MeldingNew.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"

namespace {

constexpr int HandSize = 10;

constexpr Vec3 Lift{0, 0.5f, 0.5f};
constexpr float LiftDuration = 0.2f;
/// The share of its flight in which an opponent's card appears.
constexpr float FadeInShare = 0.5f;
constexpr float MeldSoundLead = 0.1f;

/// From the centre of the outermost deadwood card to the edge of the strip.
constexpr float StripMargin = 1.25f;
constexpr float StripOpenDuration = 0.3f;
constexpr float LabelFadeDuration = 0.5f;

constexpr float MakeRoomDuration = 0.2f;
constexpr float DelayEachLayOff = 0.2f;
/// The share of its flight after which a laid-off card slides between its new neighbours.
constexpr float SlideInShare = 0.6f;
constexpr float LeftCardFade = 0.7f;

bool IsReal(const Card& card) {
    return card.No() >= 0;
}

} // namespace

void MeldingNew::GenerateSlots() {
    // With {0, 1, 2, -1, 13, 26, 39, -2, 5, 7} there are seven meld slots, one of them for the
    // gap, and two deadwood slots. A list without the -2 gives meld slots alone. The list is kept
    // because GenerateCards and TakeLayOffs read it again.
    _endCards = cardLayer->endCards.at(static_cast<size_t>(isMine));
    const auto meldsEnd = std::ranges::find(_endCards, DeadWoodFollows);
    for (int i = 0; i < meldsEnd - _endCards.begin(); ++i) {
        if (_endCards[static_cast<size_t>(i)] == MeldGap) {
            // The sum grows before the gap's own slot is placed, so a gap takes the width of a
            // card plus widthBtwMeldGroups.
            _widthBtwMeldGroups += widthBtwMeldGroups;
        }
        meldSlots.emplace_back(Instantiate(slotPrefab, GetNode()));
        UpdateMeldSlot(i, widthPerCard, 0, 0, true);
    }
    for (int j = 0; j < _endCards.end() - meldsEnd - 1; ++j) {
        deadWoodSlots.emplace_back(Instantiate(slotPrefab, GetNode()));
        UpdateDeadWoodSlot(j, true);
    }
}

Sequence MeldingNew::UpdateMeldSlot(int index, float width, float duration, float delay, bool force) {
    Node& slot = *meldSlots.at(static_cast<size_t>(index));
    // The sum must hold the gaps up to this index, so callers walk the slots upwards from 0, with
    // the sum at 0 when they begin.
    const Vec3 place = meldStart->LocalPosition() - Vec3(width * static_cast<float>(index) + _widthBtwMeldGroups, 0, 0);
    const Sequence move = Sequence::Create(this);
    if (force) {
        slot.SetLocalPosition(place).SetLocalRotation(meldStart->LocalRotation());
        return move;
    }
    const TweenSettings settings{.duration = duration, .delay = delay};
    return move.Group(Tween::LocalPosition(slot, place, settings))
        .Group(Tween::LocalRotation(slot, meldStart->LocalRotation(), settings));
}

void MeldingNew::UpdateDeadWoodSlot(int index, bool force) {
    if (force) {
        deadWoodSlots.at(static_cast<size_t>(index))
            ->SetLocalPosition(deadWoodStart->LocalPosition() + Vec3(widthPerCard * static_cast<float>(index), 0, 0))
            .SetLocalRotation(deadWoodStart->LocalRotation());
    }
}

void MeldingNew::GenerateCards(const HandSlotArc& arc) {
    MeldCards.clear();
    DeadWoodCards.clear();
    if (!IsOpponents()) {
        PlaceStartPoses(arc);
    }

    int melded = 0;
    for (size_t i = 0; i < meldSlots.size(); ++i) {
        Card& card = *MeldCards.emplace_back(TakeCard(_endCards[i], *meldSlots[i]));
        if (IsReal(card)) {
            PutAtStart(card, melded, melded);
            ++melded;
        }
    }

    // Melded cards fill the start poses from the left, deadwood from the right. With ten poses,
    // six melded and four deadwood cards, the melds get poses 0 to 5 and orders 0 to 5, the
    // deadwood poses 9 down to 6 and orders 10 down to 7. The order thus rises from left to right
    // across the hand.
    int lastStart = cardStartTransformsParent->ChildCount() - 1;
    int topOrder = melded + static_cast<int>(deadWoodSlots.size());
    for (size_t j = 0; j < deadWoodSlots.size(); ++j) {
        Card& card = *DeadWoodCards.emplace_back(TakeCard(_endCards[_endCards.size() - 1 - j], *deadWoodSlots[j]));
        if (IsReal(card)) {
            PutAtStart(card, lastStart--, topOrder--);
        }
    }
}

void MeldingNew::PlaceStartPoses(const HandSlotArc& arc) const {
    for (int i = 0; i < HandSize; ++i) {
        cardStartTransformsParent->Child(i)
            .SetLocalPosition(arc.GetSlotPosition(HandSize, i))
            .SetLocalEuler({0, 180, arc.GetSlotRotationZ(HandSize, HandSize - 1 - i)});
    }
}

Card& MeldingNew::TakeCard(int cardNo, Node& slot) const {
    Card& card = cardPool->GetCard();
    card.SetNo(cardNo);
    card.GetNode().SetParent(slot);
    return card;
}

void MeldingNew::PutAtStart(Card& card, int startIndex, int sortingOrder) const {
    const int lastStart = cardStartTransformsParent->ChildCount() - 1;
    // Cards in excess of the poses share the one at the end.
    const Node& start = cardStartTransformsParent->Child(std::clamp(startIndex, 0, lastStart));
    // The pose is set in world space because the card is already a child of its slot, while the
    // start pose has another parent.
    card.GetNode().SetPosition(start.Position()).SetRotation(start.Rotation());
    if (IsOpponents()) {
        card.GetNode().SetLocalScale(start.WorldScale());
        card.BackRenderer().GetNode().SetActive(false);
    }
    card.SetFade(0);
    card.SetSortingOrder(sortingOrder + BaseOrder());
    card.SetSource(CardSource::Melding);
}

Sequence MeldingNew::InitialHandCardAnimation() {
    const Sequence lift = Sequence::Create(this);
    for (const CardList* row : {&MeldCards, &DeadWoodCards}) {
        for (const Ref<Card>& card : *row) {
            if (IsReal(*card)) {
                Node& node = card->GetNode();
                lift.GroupCallback([card] { card->SetFade(1); });
                lift.Group(Tween::Position(node, node.Position() + Lift, {LiftDuration, Ease::Linear}));
            }
        }
    }
    return lift;
}

Sequence MeldingNew::TestCardMoveZero(bool /*force*/, bool isLayOff) {
    const Sequence flights = Sequence::Create(this);
    if (isLayOff) {
        FlyLayOffs(flights);
    } else {
        // The melds go first: FlyDeadWood takes its start from the length of the flights and from
        // the delay sum that FlyMelds leaves behind.
        FlyMelds(flights);
        FlyDeadWood(flights);
    }
    return flights;
}

void MeldingNew::FlyMelds(const Sequence& flights) {
    for (size_t i = 0; i < MeldCards.size(); ++i) {
        Card& card = *MeldCards[i];
        if (!IsReal(card)) {
            _delayBtwEachGroup += delayBtwEachGroup;
            continue;
        }
        // With 0.05 for each card and 0.1 for each group, the card at index 4, behind a gap at
        // index 3, starts at 0.2 + 0.1 = 0.3. The gap uses up an index too.
        const float start = delayEachMeldCard * static_cast<float>(i) + _delayBtwEachGroup;
        flights.Group(FadeIn(card, start));
        flights.Group(FlyToSlot(card, {meldCardsMoveDuration, meldCardsEase, start}, meldCardHeightCurve));
        if (i == 0 || !IsReal(*MeldCards[i - 1])) {
            flights.Group(PlayMeldCardsSound(start + deadWoodCardsMoveDuration - MeldSoundLead));
        }
    }
}

void MeldingNew::FlyDeadWood(const Sequence& flights) {
    // Read before anything is grouped below, since the additions can lengthen the sequence.
    const float opening = flights.Duration() + _delayBtwEachGroup;
    flights.Group(OpenDeadWoodBackground(opening));
    for (size_t k = 0; k < DeadWoodCards.size(); ++k) {
        Card& card = *DeadWoodCards[DeadWoodCards.size() - 1 - k];
        if (IsReal(card)) {
            const float start = opening + delayEachDeadWoodCard * static_cast<float>(k);
            flights.Group(FadeIn(card, start));
            flights.Group(
                FlyToSlot(card, {deadWoodCardsMoveDuration, deadWoodCardsEase, start}, deadWoodCardHeightCurve));
            flights.Group(PlayDeadWoodCardsSound(start + deadWoodCardsMoveDuration));
        }
    }
}

void MeldingNew::FlyLayOffs(const Sequence& flights) {
    for (int k = 0; k < std::ssize(_layOffCards); ++k) {
        const float start = DelayEachLayOff * static_cast<float>(k + 1);
        Card& card = *_layOffCards[static_cast<size_t>(k)];
        flights.Group(OpenLeftCard(k, start));
        flights.Group(FlyToSlot(card, {meldCardsMoveDuration, meldCardsEase, start}, meldCardHeightCurve));
        flights.Group(PlayLayOffCardsSound(start + deadWoodCardsMoveDuration));

        // It keeps its order until it slides into the meld, or it would duck under the cards that it leaves.
        const int orderInMeld = IndexOf(MeldCards, card) + BaseOrder();
        // The order is captured while the flight is built. When the sequence plays,
        // HandOverLayOffs has just renumbered the whole meld row, this card included, so the
        // callback puts the earlier order back for the first part of the flight.
        flights.GroupCallback([&card, order = card.SortingOrder()] { card.SetSortingOrder(order); });
        flights.Group(Tween::Delay(card, start + meldCardsMoveDuration * SlideInShare,
                                   [&card, orderInMeld] { card.SetSortingOrder(orderInMeld); }));
    }
}

Sequence MeldingNew::FlyToSlot(Card& card, const TweenSettings& settings, const Curve& heightCurve) {
    Node& node = card.GetNode();
    // Height has a tween of its own, so that its curve can differ from the ease across the table.
    // All parts share one duration and delay and land together.
    return Sequence::Create(this)
        .Group(Tween::LocalPositionX(node, 0, settings))
        .Group(Tween::LocalPositionY(node, 0, settings))
        .Group(Tween::LocalPositionZ(node, 0, {settings.duration, heightCurve, settings.delay}))
        .Group(Tween::LocalRotation(node, NoRotation, settings))
        .Group(Tween::Scale(node, 1, settings));
}

Tween MeldingNew::FadeIn(Card& card, float delay) const {
    if (!IsOpponents() || Approximately(card.Fade(), 1)) {
        return {};
    }
    return CardPile::CardFade(card, 1, meldCardsMoveDuration * FadeInShare, delay);
}

Sequence MeldingNew::OpenDeadWoodBackground(float delay) {
    const Sequence opening = Sequence::Create(this);
    // Also guards back() below, which must not be called on an empty list of slots.
    if (DeadWoodCards.empty()) {
        return opening;
    }
    deadWoodBackground->GetNode().SetLocalPosition(deadWoodSlots.back()->LocalPosition() + Vec3(StripMargin, 0, 0));
    // With widthPerCard 1 and four cards this is 4 - 1 + 2.5 = 5.5: three steps between centres
    // and 1.25 beyond each end.
    const float width = widthPerCard * static_cast<float>(DeadWoodCards.size()) - 1 + 2 * StripMargin;
    const auto widen = [this](double value) { deadWoodBackground->SetSize({value, deadWoodBackground->Size().y}); };
    return opening.Group(Tween::Delay(this, delay, [this] { deadWoodBackground->GetNode().SetActive(true); }))
        .Group(Tween::Value(this, 0, width, {StripOpenDuration, Ease::Linear, delay}, widen))
        .Group(Tween::Alpha(deadWoodLabel, 1, {.duration = LabelFadeDuration, .delay = delay}).From(0));
}

Sequence MeldingNew::Layoff() {
    const Sequence layOff = Sequence::Create(this);
    _layOffs = cardLayer->layOffs;
    TakeLayOffs();
    if (_layOffCards.empty()) {
        return layOff;
    }
    layOff.Chain(MakeRoomForLayOffs());
    layOff.ChainCallback([this] { HandOverLayOffs(); });
    // The flights are built now, while the laid-off cards still belong to the other display's
    // slots, but they play with the handover. That gives the cards their new parents; without it,
    // local zero would still mean the old slot.
    return layOff.Group(TestCardMoveZero(false, true));
}

void MeldingNew::TakeLayOffs() {
    // The lists are walked in step, since a number alone says nothing: each player may hold a joker.
    size_t own = 0;
    // Own melds {0, 1, 2, -1, 13, 26, 39} and lay-offs {0, 1, 2, 3, -1, 13, 26, 39, 52} give two
    // laid-off cards. The 3 meets the gap when own is 3 and goes to index 3. The 52 comes when own
    // is 7 and one card has been taken, so it goes to index 8.
    for (const int number : _layOffs) {
        if (own < _endCards.size() && _endCards[own] == number) {
            ++own;
        } else if (number >= 0) {
            TakeLayOff(number, std::min(own + _layOffCards.size(), MeldCards.size()));
        }
    }
}

void MeldingNew::TakeLayOff(int cardNo, size_t index) {
    const auto place = static_cast<ptrdiff_t>(index);
    // This takes the card out of the other display's list, and from here on MeldCards answers for
    // it: this display's ClearCards returns it to the pool, and the other's does not return it a
    // second time. The slot and the card go in at the same index to keep the two lists parallel.
    Card& card = oppMeldingPile->GetCard(cardNo);
    meldSlots.emplace(meldSlots.begin() + place, Instantiate(slotPrefab, GetNode()));
    MeldCards.emplace(MeldCards.begin() + place, card);
    _layOffCards.emplace_back(card);

    Card& copy = *_layOffLeftCards.emplace_back(cardPool->GetCard());
    copy.SetNo(cardNo);
    copy.SetSortingOrder(card.SortingOrder());
    // A pool card still has the shadow of its last place.
    copy.SetSource(CardSource::None);
    copy.GetNode().SetActive(false);
}

Sequence MeldingNew::MakeRoomForLayOffs() {
    const Sequence shift = Sequence::Create(this);
    // With widthPerCard 1, a multiplier of 0.05 and two laid-off cards, the slots stand 0.9 apart.
    const float width = widthPerCard - layOffSlotCompressionMultiplier * static_cast<float>(_layOffCards.size());
    // The sum still holds the gaps from GenerateSlots, so it has to start again.
    _widthBtwMeldGroups = 0;
    for (int i = 0; i < std::ssize(MeldCards); ++i) {
        if (MeldCards[static_cast<size_t>(i)]->No() == MeldGap) {
            _widthBtwMeldGroups += widthBtwMeldGroups;
        }
        shift.Group(UpdateMeldSlot(i, width, MakeRoomDuration, 0, false));
    }
    return shift;
}

void MeldingNew::HandOverLayOffs() {
    _delayBtwEachGroup = 0;
    for (size_t k = 0; k < _layOffCards.size(); ++k) {
        const Node& card = _layOffCards[k]->GetNode();
        Node& copy = _layOffLeftCards[k]->GetNode();
        // The copies are placed before the loop below, which changes the parents that they read
        // here.
        copy.SetParent(*card.Parent());
        copy.SetLocalPosition(card.LocalPosition()).SetLocalRotation(card.LocalRotation());
        copy.SetLocalScale(card.LocalScale());
        // Over a white neighbour a fade alone hardly shows, so the copy is greyed too.
        _layOffLeftCards[k]->SetBlocked(true);
        _layOffLeftCards[k]->SetFade(LeftCardFade);
        _layOffCards[k]->SetLayOff(1 - isMine);
    }
    for (size_t i = 0; i < MeldCards.size(); ++i) {
        MeldCards[i]->GetNode().SetParent(*meldSlots[i]);
    }
    ReOrderMelds();
}

Card& MeldingNew::GetCard(int cardNo) {
    const auto found = std::ranges::find(DeadWoodCards, cardNo, &Card::No);
    if (found == DeadWoodCards.end()) {
        Log::Error("Layoff Card could not found with no : {}", cardNo);
        Card& card = cardPool->GetCard();
        card.SetNo(cardNo);
        return card;
    }
    Card& card = **found;
    // The slot stays, so from now on DeadWoodCards and deadWoodSlots no longer match by index. The
    // card itself lives outside the list, and the reference outlasts the erase.
    DeadWoodCards.erase(found);
    return card;
}

Tween MeldingNew::OpenLeftCard(int index, float delay) {
    const Ref<Card> copy = _layOffLeftCards.at(static_cast<size_t>(index));
    return Tween::Delay(this, delay, [copy] { copy->GetNode().SetActive(true); });
}

void MeldingNew::ReOrderMelds() {
    for (int i = 0; i < std::ssize(MeldCards); ++i) {
        if (Card& card = *MeldCards[static_cast<size_t>(i)]; IsReal(card)) {
            // Gaps use up a number as well: two melds of three get 0, 1, 2, 4, 5 and 6 above the
            // base. FlyLayOffs works out the order in the meld from the same index.
            card.SetSortingOrder(i + BaseOrder());
        }
    }
}

Sequence MeldingNew::PlayMeldCardsSound(float delay) {
    return PlaySound(AudioManager::Sounds().MeldCards(), delay);
}

Sequence MeldingNew::PlayDeadWoodCardsSound(float delay) {
    return PlaySound(AudioManager::Sounds().MeldPerCards(), delay);
}

Sequence MeldingNew::PlayLayOffCardsSound(float delay) {
    return PlaySound(AudioManager::Sounds().LayOffCards(), delay);
}

Sequence MeldingNew::PlaySound(SFXClip& clip, float delay) {
    // The delay is handed to AudioManager and not built into the sequence, so a sound does not
    // push back the start that FlyDeadWood derives from the length of the flights. The clip is
    // held by reference and must outlive the sequence.
    return Sequence::Create(this).ChainCallback([&clip, delay] { AudioManager::PlaySoundEffect(clip, delay); });
}

Task<> MeldingNew::ClearCards() {
    // The cards are children of the slots, so they go back to the pool before the slots are
    // destroyed. _layOffCards is merely cleared further down, because its cards are in MeldCards
    // too and would be returned twice.
    for (CardList* cards : {&MeldCards, &DeadWoodCards, &_layOffLeftCards}) {
        for (const Ref<Card>& card : std::exchange(*cards, {})) {
            cardPool->ReturnCard(*card);
        }
    }
    for (auto* slots : {&meldSlots, &deadWoodSlots}) {
        for (const Ref<Node>& slot : std::exchange(*slots, {})) {
            slot->Destroy();
        }
    }
    _widthBtwMeldGroups = 0;
    _delayBtwEachGroup = 0;
    _layOffs.clear();
    _layOffCards.clear();
    deadWoodBackground->GetNode().SetActive(false);
    deadWoodLabel->SetAlpha(0);
    return {};
}

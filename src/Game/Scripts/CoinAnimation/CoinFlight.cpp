/*
 * Joins the moves of several coins into one sequence that starts them at even intervals, and
 * raises a counter label while they land.
 */
#include "Game/Scripts/CoinAnimation/CoinFlight.h"

#include "Game/Scripts/Util/Locale.h"

Sequence CoinFlight::Fly(size_t coinCount, const CoinMove& move) {
    _flight = Sequence::Create(this);
    for (size_t index = 0; index < coinCount; ++index) {
        _flight.Group(move(index, delayBetweenChips * static_cast<float>(index)));
    }
    return _flight;
}

Tween CoinFlight::CountUp(Ref<Locale> label, int64_t from, int64_t to, size_t coinCount, float firstLanding) {
    // Ten coins 0.1 seconds apart land over 0.9 seconds, because the gaps between them count and
    // not the coins.
    const float duration = delayBetweenChips * (static_cast<float>(coinCount) - 1);
    return Tween::Value(label, 0, 1, {duration, Ease::Linear, firstLanding}, [=](double done) {
        const double gain = static_cast<double>(to) - static_cast<double>(from);
        label->Set(done < 1 ? from + static_cast<int64_t>(gain * done) : to);
    });
}

Task<> CoinFlight::DestroyAfter(Node& coin, Sequence move) {
    co_await move;
    coin.Destroy();
}

#pragma once

#include <cstdint>

#include "Game/Prelude.h"

class Locale;

/// What the coin effects share: coins that set off one after another, and a counter that rises as they land.
class CoinFlight : public Component {
public:
    /// Seconds between the starts of two coins.
    float delayBetweenChips;

    /// While coins are still to fly or land.
    virtual bool IsPlaying() const { return _flight.IsAlive(); }

protected:
    /// Plays coin `index`, which sets off `start` seconds into the flight.
    using CoinMove = std::function<Sequence(size_t index, float start)>;

    explicit CoinFlight(float interval) : delayBetweenChips(interval) {}

    /// Ends when the last coin has.
    Sequence Fly(size_t coinCount, const CoinMove& move);
    /// Counts from the landing of the first coin to that of the last, and ends exactly on `to`.
    Tween CountUp(Ref<Locale> label, int64_t from, int64_t to, size_t coinCount, float firstLanding);
    /// Removes a coin once its move has ended, however it did.
    static Task<> DestroyAfter(Node& coin, Sequence move);

private:
    Sequence _flight;
};

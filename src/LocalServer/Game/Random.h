#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace server {

/// The seeded source of the game's chance. Secrets never come from here.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }

    auto Pick(const auto& items) { return items[Between(0, static_cast<int>(std::size(items)) - 1)]; }
    void Shuffle(auto& items) { std::ranges::shuffle(items, _engine); }

private:
    std::mt19937_64 _engine;
};

} // namespace server

#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <span>

/// The roaming's only source of chance. Its own arithmetic, rather than the standard distributions, keeps a seed's
/// game the same whichever library the tests are built with.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// From 0 to `count` - 1; 0 when `count` is 0.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : _engine() % count; }
    /// From `low` to `high`, both included.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Below(static_cast<std::size_t>(high - low + 1)));
    }
    /// From `low` to `high`.
    double Real(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine() >> 11) * 0x1.0p-53;
    }
    bool Chance(double probability) { return Real(0, 1) < probability; }

    template <class T>
    const T& Pick(std::span<const T> items) {
        return items[Below(items.size())];
    }
    template <class T>
    T Pick(std::initializer_list<T> items) {
        return *std::next(items.begin(), static_cast<std::ptrdiff_t>(Below(items.size())));
    }

    /// An index into `weights`, each as likely as its weight.
    std::size_t Weighted(std::span<const double> weights) {
        double total = 0;
        for (const double weight : weights) {
            total += weight;
        }
        double roll = Real(0, total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if ((roll -= weights[i]) < 0) {
                return i;
            }
        }
        return weights.size() - 1;
    }

    /// A seed for another die, so that one stream of chance does not shift the other.
    std::uint64_t Split() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

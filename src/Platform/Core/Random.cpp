/*
 * Draws from one shared generator, built on first use from the system's random device; after Seed,
 * the same calls repeat the same numbers.
 */
#include "Platform/Core/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    // The distribution includes both ends, hence max - 1.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

} // namespace engine::Random

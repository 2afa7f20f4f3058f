#pragma once

#include <cstdint>

/// The game's random numbers: one seedable stream, not fit for secrets.
namespace engine::Random {

void Seed(uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1.
float Value();

} // namespace engine::Random

/*
 * Builds the numbered takes of a sound and picks among clips by chance or index.
 */
#include "Corvane/Sounds/AudioAssetsSO.h"

#include <fmt/format.h>

#include "Platform/Core/Random.h"

SFXClip& AudioAssetsSO::AnimatedGiEffects(int index) {
    return index >= 0 && index < std::ssize(animatedGiEffects) ? animatedGiEffects[index] : buttonClick;
}

std::vector<SFXClip> AudioAssetsSO::Takes(const std::string& name, int count) {
    std::vector<SFXClip> takes;
    // Numbers start at 1: Takes("pick-card", 3) names "pick-card-1" to "pick-card-3".
    for (int number = 1; number <= count; ++number) {
        takes.push_back({{fmt::format("{}-{}", name, number)}});
    }
    return takes;
}

SFXClip& AudioAssetsSO::AnyOf(std::vector<SFXClip>& takes) {
    return takes.at(engine::Random::Range(0, int(takes.size())));
}

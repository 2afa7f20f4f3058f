#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A view of a WAV file with 16-bit samples in mono or stereo.
struct Wave {
    int channels = 0;
    int rate = 0;
    /// Whole frames, little-endian, inside the bytes that were parsed.
    std::string_view samples;

    /// Nothing for a damaged file or another kind.
    static std::optional<Wave> Parse(std::string_view bytes);
};

} // namespace engine

/*
 * Walks the chunks of a WAV file to its format and samples, and returns a view of the samples if
 * it accepts the format.
 */
#include "Platform/Audio/Wave.h"

#include <cstdint>

namespace engine {
namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr uint32_t PlainSamples = 1;
constexpr uint32_t BitsPerSample = 16;
constexpr uint32_t HighestRate = 192000;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (size_t index = 0; index < bytes.size(); ++index) {
        // The bytes 44 AC 00 00 make 44100. The unsigned cast keeps a byte from 0x80 up from
        // filling the higher bits with ones.
        number |= uint32_t(uint8_t(bytes[index])) << (8 * index);
    }
    return number;
}

/// Empty when the chunk is absent or cut short.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const size_t size = LittleEndian(file.substr(at + 4, 4));
        const std::string_view body = file.substr(at + ChunkHeaderSize, size);
        if (file.substr(at, 4) == id && body.size() == size) {
            return body;
        }
        // Chunks are padded to an even length: a body of 5 bytes makes the step 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<Wave> Wave::Parse(std::string_view bytes) {
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view samples = FindChunk(bytes, "data");
    // The chunk tests stand first: a chunk that was found proves the file long enough for
    // substr(8, 4), which throws when it starts past the end.
    if (format.size() < FormatSize || samples.empty() || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const uint32_t encoding = LittleEndian(format.substr(0, 2));
    const uint32_t channels = LittleEndian(format.substr(2, 2));
    const uint32_t rate = LittleEndian(format.substr(4, 4));
    const uint32_t bits = LittleEndian(format.substr(14, 2));
    // Channels are checked before the remainder, which would divide by zero for none. A stereo
    // frame takes 4 bytes, so 6 bytes are refused.
    const bool playable = encoding == PlainSamples && bits == BitsPerSample && (channels == 1 || channels == 2) &&
                          rate > 0 && rate <= HighestRate && samples.size() % (channels * sizeof(int16_t)) == 0;
    if (!playable) {
        return std::nullopt;
    }
    return Wave{int(channels), int(rate), samples};
}

} // namespace engine
